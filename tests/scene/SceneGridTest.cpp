/*
 * Checks a grid of walkable cells: its meshes, corner heights, resizing, colours, routes and saved
 * text. Rows run along x and columns along z, and the cells are stored row by row, so in a grid of
 * 3 by 3 the cell (0, 2) has index 2. Corner heights are relative to the grid's transform. The
 * cells and their drawing are separate data, and the route finder works on saved text, so an edit
 * has to be passed on before a picture or a route shows it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/graphics/Mesh.h"
#include "engine/object/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "scene/PictureTest.h"
#include "scene/paths/GridFindWay.h"
#include "scene/paths/SceneWalkGrid.h"

namespace Testing {

using namespace Halcyra;
using ::testing::Not;

namespace {

// The slope test leaves the grid's ground mask as it is, so this layer must be part of the default
// mask.
constexpr int groundLayer = 8;

class SceneGridTest : public PictureTest {
 protected:
  static SceneWalkGrid& NewGrid(Vector3 position = {}) {
    SceneWalkGrid& grid = NewWith<SceneWalkGrid>("Grid");
    grid.GetTransform().SetPosition(position);
    return grid;
  }

  /// A collider on the ground layer whose surface rises with z: y = z over x and z from -8 to 8.
  static void Slope() {
    GameObject& ground = *Create<GameObject>("Slope");
    ground.SetLayer(groundLayer);
    const Ref<Mesh> mesh = Mesh::New();
    const Vector3 corners[] = {{-8, -8, -8}, {-8, 8, 8}, {8, 8, 8}, {8, -8, -8}};
    mesh->SetVertices(corners);
    // Both triangles are wound alike, so the whole slope faces up and towards the camera.
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    mesh->SetTriangles(triangles);
    ground.AddComponent<MeshCollider>().SetSharedMesh(mesh);
  }

  /// Where the world places a corner of the grid's drawing.
  static Vector3 World(const SceneWalkGrid& grid, Vector3 local) { return grid.GetTransform().TransformPoint(local); }
};

TEST_F(SceneGridTest, AFreshGridIs32By32InOneSegmentAndLargeOnesSplitIntoSegmentsOf64) {
  SceneWalkGrid& grid = NewGrid();
  EXPECT_EQ(grid.Row(), 32);
  EXPECT_EQ(grid.Column(), 32);
  EXPECT_EQ(grid.Cells().size(), 32U * 32U);
  ASSERT_EQ(grid.CellMeshes().size(), 1U);
  EXPECT_EQ(grid.CellMeshes()[0]->VertexCount(), 32 * 32 * 4);
  Transform* root = grid.GetGridRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "SceneGridRoot");
  EXPECT_EQ(root->GetGameObject().GetHideFlags(), HideFlags::HideAndDontSave);
  EXPECT_NE(root->Find("GridCell: 0-0"), nullptr);
  EXPECT_NE(root->Find("GridOutline: 0-0"), nullptr);
  EXPECT_EQ(root->Find("GridCell: 0-0")->GetGameObject().Tag(), "EditorOnly");

  grid.Resize(100, 70);
  ASSERT_EQ(grid.CellMeshes().size(), 4U);
  // 100 rows split into 64 + 36 and 70 columns into 64 + 6; the segments run through the columns
  // first.
  const int cellsPerSegment[] = {64 * 64, 64 * 6, 36 * 64, 36 * 6};
  for (int segment = 0; segment < 4; ++segment) {
    EXPECT_EQ(grid.CellMeshes()[segment]->VertexCount(), 4 * cellsPerSegment[segment]);
    // A cell's outline is four lines of two indices each.
    EXPECT_EQ(grid.OutlineMeshes()[segment]->Indices(0).size(), 8U * cellsPerSegment[segment]);
    EXPECT_EQ(grid.OutlineMeshes()[segment]->GetTopology(0), Topology::Lines);
  }
  EXPECT_NE(root->Find("GridCell: 1-1"), nullptr);
  // Four cell meshes and four outlines: nothing of the earlier 32 by 32 drawing is left behind.
  EXPECT_EQ(root->ChildCount(), 8);
  // Cell (99, 69) is the last cell of the last segment, a 36 by 6 one.
  EXPECT_EQ(grid.CellMeshes()[3]->Vertices().back(), grid.GetCellPositionLB(99, 69));
}

TEST_F(SceneGridTest, CellsOutsideTheGridAreNoneAndTheirCornersTakeTheFirstCellsHeights) {
  SceneWalkGrid& grid = NewGrid();
  grid.SetCellSize({0.5F, 2});
  grid.GetCell(0, 0)->heightLT = 3;
  EXPECT_EQ(grid.GetCell(-1, 0), nullptr);
  EXPECT_EQ(grid.GetCell(32, 0), nullptr);
  EXPECT_EQ(grid.GetCell(0, 32), nullptr);
  // The place is still worked out from the indices, -1 x 0.5 = -0.5, while the height of 3 comes
  // from cell (0, 0).
  EXPECT_EQ(grid.GetCellPositionLT(-1, 0), Vector3(-0.5F, 3, 0));
  grid.GetCell(2, 3)->heightRB = 1.5F;
  // R and B are the far sides in x and z: (2 + 1) x 0.5 = 1.5 and (3 + 1) x 2 = 8.
  EXPECT_EQ(grid.GetCellPositionRB(2, 3), Vector3(1.5F, 1.5F, 8));
}

TEST_F(SceneGridTest, AddingRowsAndColumnsAtTheStartKeepsCellsAndChildrenWhereTheyWereInTheWorld) {
  SceneWalkGrid& grid = NewGrid({10, 1, 20});
  grid.Resize(4, 3);
  const auto first = grid.GetCell(0, 0);
  Transform& marker = NewWith<Transform>("Marker", &grid.GetTransform());
  marker.SetPosition({11, 1, 21});

  // With four arguments the numbers are changes, not new counts: the first adds rows at the start,
  // the second columns at the start, and the last columns at the end.
  grid.Resize(1, 0, 0, 0);
  EXPECT_EQ(grid.Row(), 5);
  // The new row is 0.5 wide, so the grid moves from x = 10 to 9.5 and the old cells stay in place.
  // Children would move along with it, so their positions have to be put back.
  EXPECT_EQ(grid.GetTransform().Position(), Vector3(9.5F, 1, 20));
  EXPECT_EQ(grid.GetCell(1, 0), first);
  EXPECT_NE(grid.GetCell(0, 0), first);
  EXPECT_EQ(World(grid, grid.GetCellPositionLT(1, 0)), Vector3(10, 1, 20));
  EXPECT_EQ(marker.Position(), Vector3(11, 1, 21));
  EXPECT_EQ(marker.Parent(), &grid.GetTransform());

  // Takes the added row away again, and puts two columns before the old three while dropping the
  // last: 3 + 2 - 1 = 4. The cell once at (0, 0) is now at (0, 2).
  grid.Resize(-1, 2, 0, -1);
  EXPECT_EQ(grid.Row(), 4);
  EXPECT_EQ(grid.Column(), 4);
  EXPECT_EQ(grid.GetCell(0, 2), first);
  EXPECT_EQ(World(grid, grid.GetCellPositionLT(0, 2)), Vector3(10, 1, 20));
  EXPECT_EQ(grid.CellMeshes()[0]->VertexCount(), 4 * 4 * 4);
}

TEST_F(SceneGridTest, CountsThatWouldBeNegativeAndCellsOutsideTheGridAreErrorsThatChangeNothing) {
  SceneWalkGrid& grid = NewGrid({1, 0, 1});
  grid.Resize(2, 2);
  EXPECT_THROW(grid.Resize(-3, 0, 0, 0), Error);
  EXPECT_THROW(grid.Resize(0, 0, 0, -3), Error);
  EXPECT_THROW(grid.Resize(-1, 2), Error);
  // A removal at the start also moves the transform, so the counts must be checked before anything
  // is changed.
  EXPECT_EQ(grid.GetTransform().Position(), Vector3(1, 0, 1));
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Column(), 2);

  const std::vector<Color> before = grid.CellMeshes()[0]->Colors();
  const std::vector<Vector3> shape = grid.CellMeshes()[0]->Vertices();
  // Row and column need a check of their own: with two columns, (0, 2) would come out as index 2,
  // which is the cell (1, 0).
  for (const auto& [row, column] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
    EXPECT_THROW(grid.SetCellColor(row, column, Color32{255, 0, 0, 255}), Error);
    EXPECT_THROW(grid.UpdateCellHeight(row, column), Error);
  }
  EXPECT_EQ(grid.CellMeshes()[0]->Colors(), before);
  EXPECT_EQ(grid.CellMeshes()[0]->Vertices(), shape);
}

TEST_F(SceneGridTest, AnArrayThatDoesNotMatchTheCountsKeepsOnlyTheCellsItHolds) {
  SceneWalkGrid& grid = NewGrid();
  grid.Resize(3, 3);
  AbstractSceneGrid::CellList few(grid.Cells().begin(), grid.Cells().begin() + 4);
  const auto kept = few[2];
  grid.SetCells(few);
  // Keeps the four given cells by index and makes the five that are missing.
  grid.Initialize();
  ASSERT_EQ(grid.Cells().size(), 9U);
  EXPECT_EQ(grid.GetCell(0, 2), kept);
  for (const auto& cell : grid.Cells()) EXPECT_NE(cell, nullptr);
}

TEST_F(SceneGridTest, FittingToEmptyGroundGivesBaseHeightAndTheGridsOwnCellsAreNeverGround) {
  SceneWalkGrid& grid = NewGrid({0, 1, 0});
  grid.Resize(2, 2);
  // With all layers in the mask, nothing but the grid's own rule keeps its cells from being taken
  // for ground.
  grid.SetGroundMask(~0);
  grid.SetBaseHeight(-5);
  grid.FitToGround();
  // Base height is a world height: -5 under a grid at y = 1 is stored as -6.
  EXPECT_EQ(grid.GetCell(1, 1)->heightRB, -6);
  grid.SetBaseHeight(-7);
  // The cells now lie at -5, above the new base height. If they counted as ground, the heights
  // would stay at -6 instead of going to -8.
  grid.FitToGround();
  for (const auto& cell : grid.Cells()) {
    EXPECT_EQ(cell->heightLT, -8);
    EXPECT_EQ(cell->heightRB, -8);
  }
}

TEST_F(SceneGridTest, ADrapedColouredCellShowsOnASlope) {
  Slope();
  SceneWalkGrid& grid = NewGrid({-2, 0, 0});
  grid.SetCellSize({1, 1});
  grid.Resize(4, 4);
  grid.SetCellColor(1, 2, Color32{255, 0, 0, 255});
  // Flat, the grid is edge-on to the camera and nothing shows above it.
  EXPECT_THAT(SeenNext({-0.5F, 2.5F, 0}), IsColor(Color::Black));

  grid.FitToGround();
  // Cell (1, 2) covers x from -1 to 0 and z from 2 to 3. The slope has y = z, so its far side is
  // at 3 and its near side at 2, and the pixel at y = 2.5 falls inside it.
  EXPECT_FLOAT_EQ(grid.GetCell(1, 2)->heightLB, 3);
  EXPECT_FLOAT_EQ(grid.GetCell(1, 2)->heightRT, 2);
  grid.SetCellColor(1, 2, Color32{255, 0, 0, 255});
  EXPECT_THAT(SeenNext({-0.5F, 2.5F, 0}), IsColor(Color::Red));
  // Cell (2, 2), next to the red one, still has the plain grey; x = 2.5 in the line after is past
  // the grid's edge at 2.
  EXPECT_THAT(Seen({0.5F, 2.5F, 0}), IsColor(Color32{128, 128, 128, 255}));
  EXPECT_THAT(Seen({2.5F, 2.5F, 0}), IsColor(Color::Black));

  // Lowering one cell by hand moves only its own drawing.
  grid.GetCell(1, 2)->heightLT = grid.GetCell(1, 2)->heightRT = -3;
  grid.GetCell(1, 2)->heightLB = grid.GetCell(1, 2)->heightRB = -2;
  // Writing heights into a cell does not move its drawing; this call passes them on to the mesh.
  grid.UpdateCellHeight(1, 2);
  EXPECT_THAT(SeenNext({-0.5F, -2.5F, 0}), IsColor(Color::Red));
  EXPECT_THAT(Seen({-0.5F, 2.5F, 0}), Not(IsColor(Color::Red)));
}

TEST_F(SceneGridTest, FillingPaintsEachCellByAFunctionAndScriptsCanPassOne) {
  SceneWalkGrid& grid = NewGrid();
  grid.Resize(3, 2);
  grid.FillGridColor([&](const AbstractSceneGrid::CellPtr& cell) {
    // The red of 2 and the blue of -1 lie outside the range and must be held to 255 and 0.
    return cell == grid.GetCell(2, 1) ? Color{2, 0.5F, -1, 1} : Color::Blue;
  });
  const std::vector<Color>& colors = grid.CellMeshes()[0]->Colors();
  // Cell (2, 1) owns the last four vertices; 0.5 x 255 rounds to the even 128.
  EXPECT_EQ(Color32(colors.back()), (Color32{255, 128, 0, 255}));
  EXPECT_EQ(Color32(colors.front()), (Color32{0, 0, 255, 255}));

  SetGlobal("grid", Ref<SceneWalkGrid>(&grid));
  Run("grid:FillGridColor(function(cell) return Vell.Color.New(0, cell.HeightLT, 0, 1) end)");
  // The heights of a fresh grid are 0, so the script's green is 0 and the result is black.
  EXPECT_EQ(Color32(grid.CellMeshes()[0]->Colors().back()), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(Eval<int>("grid.Row * grid.Column"), 6);
  EXPECT_EQ(Eval<int>("SceneWalkGrid.SegmentX"), 64);
}

TEST_F(SceneGridTest, EditedCellsChangeTheRoutesThatTheWalkGridFinds) {
  SceneWalkGrid& grid = NewGrid();
  grid.Resize(8, 8);
  GridFindWay way;
  way.LoadData(8, 8, grid.Save());
  EXPECT_TRUE(way.FindWay(0, 0, 7, 0));

  // A wall across x = 4 with one gap, at y = 7.
  for (int column = 0; column < 7; ++column) grid.SetCellType(4, column, GridCellType::Obstacle);
  // The finder works on the text it was given, so the wall counts only after the grid is saved and
  // loaded again.
  way.LoadData(8, 8, grid.Save());
  EXPECT_TRUE(way.IsBlock(4, 3));
  ASSERT_TRUE(way.FindWay(0, 0, 7, 0));
  way.GenerateInflexPoints(0);
  bool throughGap = false;
  // Start and goal both have y = 0, so a point with y = 7 can only come from going round through
  // the gap.
  for (int i = 0; i < way.GetPathLenth(); ++i) throughGap |= std::get<1>(way.GetPathPoint(i)) == 7;
  EXPECT_TRUE(throughGap);

  // A cell of type ClientBlock must stop a route as an obstacle does; with the gap closed there is
  // no way left.
  grid.SetCellType(4, 7, GridCellType::ClientBlock);
  way.LoadData(8, 8, grid.Save());
  EXPECT_FALSE(way.FindWay(0, 0, 7, 0));
  EXPECT_THROW(grid.SetCellType(8, 0, GridCellType::Way), Error);
}

TEST_F(SceneGridTest, ASavedGridLoadsBackTheSameAndComesBackWithItsTemplate) {
  SceneWalkGrid& grid = NewGrid();
  grid.Resize(70, 5);
  // One cell in each row gets a type, running through 0 to 10. Row 64 gets type 64 % 11 = 9 in
  // column 64 % 5 = 4.
  for (int row = 0; row < 70; ++row) grid.SetCellType(row, row % 5, static_cast<GridCellType>(row % 11));
  const std::string text = grid.Save();

  SceneWalkGrid& copy = NewGrid();
  copy.Load(70, 5, text);
  ASSERT_EQ(copy.Row(), 70);
  ASSERT_EQ(copy.Column(), 5);
  for (int row = 0; row < 70; ++row) {
    for (int column = 0; column < 5; ++column) EXPECT_EQ(copy.GetCellType(row, column), grid.GetCellType(row, column));
  }
  // The second mesh begins at row 64, so cell (64, 4) is its fifth cell and owns the vertices 16
  // to 19.
  EXPECT_THAT(copy.CellMeshes()[1]->Colors()[16], IsColor(SceneWalkGrid::TypeColor(GridCellType::Border)));
  // The text holds 70 x 5 cells, so it cannot fill 70 x 6, and the failed load must leave the old
  // grid standing.
  EXPECT_THROW(copy.Load(70, 6, text), Error);
  EXPECT_EQ(copy.Column(), 5);

  GameObject& spawned = Spawn(fmt::format(R"({{"name": "Saved", "components": [{{"type": "SceneWalkGrid",
      "row": 70, "column": 5, "walkMap": "{}"}}]}})",
                                          text));
  const SceneWalkGrid& loaded = spawned.RequireComponent<SceneWalkGrid>();
  EXPECT_EQ(loaded.GetCellType(64, 4), GridCellType::Border);
  EXPECT_EQ(loaded.GetCellType(10, 0), GridCellType::HighArea);
  EXPECT_EQ(loaded.GetCellType(10, 1), GridCellType::Way);
}

}  // namespace

}  // namespace Testing
