/*
 * Keeps a grid of cells with corner heights and draws it as coloured quads and outlines, split
 * into segments under a hidden child. Initialize comes first, since it finds or makes that child,
 * which rebuilding needs. Resizing and fitting to the ground change the cells and then rebuild the
 * whole drawing, while painting a cell or updating its heights edits the stored vertex arrays and
 * uploads them to the meshes of its segment. Those edits rely on BuildSegment and PlaceOf agreeing
 * on the order of segments, cells and corners.
 */
#include "scene/paths/AbstractSceneGrid.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Ray.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The corners of a cell are stored in the order LT, RT, RB, LB wherever vertices are written.
constexpr int verticesPerCell = 4;
constexpr Color32 unpainted{128, 128, 128, 255};
// Ground rays start at height 10000 and run 100000 down, so they reach from there to -90000.
constexpr float rayStart = 10000;
constexpr float rayLength = 100000;

/// Channels clamped to 0..1, halves to the even byte.
Color32 ToColor32(Color color) {
  const auto channel = [](float value) {
    // For example 0.5 gives 127.5, which becomes 128. The clamp comes first so that the cast to a
    // byte cannot overflow.
    return static_cast<uint8_t>(Math::RoundToInt(std::clamp(value, 0.0F, 1.0F) * 255.0));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Rounds up, so that a partly filled segment counts: with 64 to a segment, 64 cells make 1 and 65
// make 2.
int SegmentCount(int cells, int segment) { return cells <= 0 ? 0 : (cells + segment - 1) / segment; }

}  // namespace

void AbstractSceneGrid::Initialize() {
  // The product is taken in 64 bits so that large counts cannot overflow. A list that does not fit
  // the counts is made again by ResizeData, which carries over the cells it can.
  if (Cells().empty() || std::ssize(Cells()) != int64_t{row} * column) {
    if (row == 0) row = 32;
    if (column == 0) column = 32;
    ResizeData(row, column);
  }
  if (!gridRoot) {
    Transform* found = nullptr;
    // A root left from before is used again, so that a second one is not made beside it.
    for (int i = 0; i < GetTransform().ChildCount() && !found; ++i) {
      if (GetTransform().GetChild(i).Name() == "SceneGridRoot") found = &GetTransform().GetChild(i);
    }
    if (!found) {
      found = &Create<GameObject>("SceneGridRoot")->GetTransform();
      found->SetParent(&GetTransform(), false);
    }
    found->GetGameObject().SetHideFlags(HideFlags::HideAndDontSave);
    gridRoot = found;
  }
  // With a neutral pose the root's space equals the grid's, so vertices in grid space can be used
  // as they are. This also undoes any move of a root that was found.
  gridRoot->SetLocalPose(Vector3::Zero, Quaternion::Identity, Vector3::One);
  if (!HasDrawing()) RebuildMesh();
  SetGridVisible(editing);
}

void AbstractSceneGrid::ResizeData(int newRow, int newColumn) {
  if (newRow < 0 || newColumn < 0) throw Error("A scene grid cannot be {} by {} cells", newRow, newColumn);
  const CellList& old = Cells();
  // The new list is filled while row and column still hold the old counts, because these locate a
  // cell in the old list. Going from 2 x 3 to 3 x 2, cell (1, 1) moves from index 1 + 1 * 3 = 4 to
  // 1 + 1 * 2 = 3.
  CellList cells(static_cast<size_t>(newRow) * newColumn);
  for (int r = 0; r < newRow; ++r) {
    for (int c = 0; c < newColumn; ++c) {
      // An array that does not match the counts keeps only the cells that it really holds.
      const int64_t from = c + int64_t{r} * column;
      const bool kept = r < row && c < column && from < std::ssize(old) && old[from];
      // Kept cells are the same shared objects, not copies. A null entry in the old list is
      // replaced by a new cell.
      cells[c + static_cast<size_t>(r) * newColumn] = kept ? old[from] : CreateCell();
    }
  }
  SetCells(std::move(cells));
  row = newRow;
  column = newColumn;
}

void AbstractSceneGrid::Resize(int newRow, int newColumn) {
  // Checked before the cells change, since RebuildMesh would otherwise throw with the new size
  // already in place.
  RequireRoot();
  if (newRow < 0 || newColumn < 0) throw Error("A scene grid cannot be {} by {} cells", newRow, newColumn);
  if (!Cells().empty()) {
    ResizeData(newRow, newColumn);
  } else {
    // With no cells yet, the counts are stored even if one of them is 0; a later Initialize then
    // puts 32 in place of the 0. Cells are made only when both are above 0.
    row = newRow;
    column = newColumn;
    if (row > 0 && column > 0) ResizeData(row, column);
  }
  RebuildMesh();
}

void AbstractSceneGrid::Resize(int offsetX, int offsetY, int offsetR, int offsetC) {
  RequireRoot();
  // Summed in 64 bits so that the range test below sees the true result. A grid of 10 rows with
  // offsetX 2 and offsetR -1 gets 11.
  const int64_t newRow = int64_t{row} + offsetX + offsetR;
  const int64_t newColumn = int64_t{column} + offsetY + offsetC;
  if (newRow < 0 || newColumn < 0 || newRow > std::numeric_limits<int>::max() ||
      newColumn > std::numeric_limits<int>::max()) {
    throw Error("Resizing a {} by {} scene grid by ({}, {}, {}, {}) leaves {} by {} cells", row, column, offsetX,
                offsetY, offsetR, offsetC, newRow, newColumn);
  }
  if (offsetX != 0 || offsetY != 0) {
    // The grid's other children stay where they are in the world while the grid moves under them.
    std::vector<Ref<Transform>> children;
    // The children are collected first, because detaching them changes the list being walked. The
    // root is left out, so the drawing moves with the grid.
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
      Transform& child = GetTransform().GetChild(i);
      if (&child != gridRoot.Get()) children.emplace_back(&child);
    }
    for (const Ref<Transform>& child : children) child->SetParent(nullptr, true);
    // With offsetX 2 and cells 0.5 wide the grid moves by -1 in x, and the old cell (0, 0), now
    // (2, 0) at local x 1, keeps its place. The shift runs along the world axes, so this holds
    // while the grid is neither rotated nor scaled.
    GetTransform().SetPosition(GetTransform().Position() + Vector3{-cellSize.x * static_cast<float>(offsetX), 0,
                                                                   -cellSize.y * static_cast<float>(offsetY)});
    for (const Ref<Transform>& child : children) child->SetParent(&GetTransform(), true);
  }
  const CellList& old = Cells();
  CellList cells(static_cast<size_t>(newRow * newColumn));
  for (int64_t i = 0; i < newRow; ++i) {
    for (int64_t j = 0; j < newColumn; ++j) {
      // Maps a new position back to the old one. With offsetX 2, new row 2 takes old row 0, while
      // rows 0 and 1 give negative numbers and get new cells; with offsetX -1, new row 0 takes old
      // row 1.
      const int64_t r = i - offsetX;
      const int64_t c = j - offsetY;
      const int64_t from = c + r * column;
      const bool kept = r >= 0 && c >= 0 && r < row && c < column && from < std::ssize(old) && old[from];
      cells[j + i * newColumn] = kept ? old[from] : CreateCell();
    }
  }
  SetCells(std::move(cells));
  row = static_cast<int>(newRow);
  column = static_cast<int>(newColumn);
  RebuildMesh();
}

// Takes a world x and z and gives a world height: the highest hit on the ground layers that is not
// the grid's own. The start value of minus infinity marks that nothing was found, in which case
// baseHeight is used, so that too counts as a world height.
float AbstractSceneGrid::GroundHeight(float x, float z) const {
  const std::vector<RaycastHit> hits =
      Physics::RaycastAll(Ray({x, rayStart, z}, Vector3::Down), {.maxDistance = rayLength, .layers = groundMask});
  float highest = -Math::Infinity;
  for (const RaycastHit& hit : hits) {
    if (!hit.collider) continue;
    const Transform& place = hit.collider->GetTransform();
    // The grid's own drawing carries colliders; they are never the ground.
    if (place.Parent() == &GetTransform() || (gridRoot && place.IsChildOf(*gridRoot))) continue;
    highest = std::max(highest, hit.point.y);
  }
  return highest == -Math::Infinity ? baseHeight : highest;
}

void AbstractSceneGrid::FitToGround() {
  if (Cells().empty()) return;
  RequireRoot();
  const Vector3 origin = GetTransform().Position();
  // Subtracting the grid's height makes the result local: ground at 5 under a grid at 2 gives 3.
  // Rows and columns are laid along world x and z from the grid's position.
  const auto heightAt = [&](int r, int c) {
    return GroundHeight(origin.x + cellSize.x * static_cast<float>(r), origin.z + cellSize.y * static_cast<float>(c)) -
           origin.y;
  };
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < column; ++c) {
      const CellPtr& cell = Cells()[c + static_cast<size_t>(r) * column];
      if (!cell) continue;
      // Each corner is measured for itself, four rays a cell, or 4096 for a 32 x 32 grid.
      // Neighbours agree on a shared corner because both ask for the same point: heightRT of (0,
      // 0) and heightLT of (1, 0) are both heightAt(1, 0).
      cell->heightLT = heightAt(r, c);
      cell->heightRT = heightAt(r + 1, c);
      cell->heightLB = heightAt(r, c + 1);
      cell->heightRB = heightAt(r + 1, c + 1);
    }
  }
  RebuildMesh();
}

AbstractSceneGrid::CellPtr AbstractSceneGrid::GetCell(int r, int c) const {
  if (r < 0 || c < 0 || r >= row || c >= column) return nullptr;
  const size_t index = c + static_cast<size_t>(r) * column;
  // The list may be shorter than the counts say, so the index is tested as well as the position.
  return index < Cells().size() ? Cells()[index] : nullptr;
}

// Finds the cell that supplies a corner's height, falling back on cell (0, 0) when the position is
// outside or its entry is null. The cell list keeps the ownership, so the pointer should be used
// at once and not held across SetCells.
const AbstractSceneCell* AbstractSceneGrid::CornerCell(int r, int c) const {
  if (CellPtr cell = GetCell(r, c)) return cell.get();
  if (CellPtr first = GetCell(0, 0)) return first.get();
  throw Error("The scene grid has no cells");
}

// Only the height can come from the fallback cell; x and z follow the row and column asked for.
// With cells of 0.5 by 0.5, cell (2, 3) has its LT corner at x 1, z 1.5 and its RB corner at x
// 1.5, z 2.
Vector3 AbstractSceneGrid::GetCellPositionLT(int r, int c) const {
  return {cellSize.x * static_cast<float>(r), CornerCell(r, c)->heightLT, cellSize.y * static_cast<float>(c)};
}

Vector3 AbstractSceneGrid::GetCellPositionRT(int r, int c) const {
  return {cellSize.x * static_cast<float>(r + 1), CornerCell(r, c)->heightRT, cellSize.y * static_cast<float>(c)};
}

Vector3 AbstractSceneGrid::GetCellPositionLB(int r, int c) const {
  return {cellSize.x * static_cast<float>(r), CornerCell(r, c)->heightLB, cellSize.y * static_cast<float>(c + 1)};
}

Vector3 AbstractSceneGrid::GetCellPositionRB(int r, int c) const {
  return {cellSize.x * static_cast<float>(r + 1), CornerCell(r, c)->heightRB, cellSize.y * static_cast<float>(c + 1)};
}

// Compares numbers of segments, not of cells: 65 and 128 rows both make two, so the resizing
// methods rebuild without asking here. A grid without cells needs no segments, and empty lists
// then count as a complete drawing.
bool AbstractSceneGrid::HasDrawing() const {
  const size_t segments = static_cast<size_t>(SegmentCount(row, SegmentX)) * SegmentColumns();
  return cellMeshes.size() == segments && cellVertices.size() == segments && cellColors.size() == segments &&
         outlineMeshes.size() == segments && outlineVertices.size() == segments &&
         std::ranges::all_of(cellMeshes, [](const Ref<Mesh>& mesh) { return bool(mesh); });
}

void AbstractSceneGrid::RequireRoot() const {
  if (!gridRoot) throw Error("Initialize the scene grid {} before changing it", Name());
}

void AbstractSceneGrid::RebuildMesh() {
  RequireRoot();
  std::vector<Ref<GameObject>> old;
  // Collected before anything is destroyed, since destroying a child changes the list of children.
  for (int i = 0; i < gridRoot->ChildCount(); ++i) old.emplace_back(&gridRoot->GetChild(i).GetGameObject());
  for (const Ref<GameObject>& object : old) DestroyImmediate(object);
  for (const Ref<Mesh>& mesh : cellMeshes) DestroyImmediate(mesh);
  for (const Ref<Mesh>& mesh : outlineMeshes) DestroyImmediate(mesh);

  const size_t segments = static_cast<size_t>(SegmentCount(row, SegmentX)) * SegmentColumns();
  // All lists get their full size here because BuildSegment writes by index. The colours are
  // dropped too, so after a rebuild every cell is unpainted until it is coloured again.
  cellMeshes.assign(segments, nullptr);
  cellVertices.assign(segments, {});
  cellColors.assign(segments, {});
  outlineMeshes.assign(segments, nullptr);
  outlineVertices.assign(segments, {});
  for (int segX = 0; segX < SegmentCount(row, SegmentX); ++segX) {
    for (int segY = 0; segY < SegmentColumns(); ++segY) BuildSegment(segX, segY);
  }
}

void AbstractSceneGrid::BuildSegment(int segX, int segY) {
  const int index = segX * SegmentColumns() + segY;
  const int firstRow = segX * SegmentX;
  const int firstColumn = segY * SegmentY;
  // The last segment may be smaller: with 100 rows, segment 1 starts at row 64 and has min(64, 36)
  // = 36. A full one has 64 * 64 * 4 = 16384 vertices.
  const int rows = std::min(SegmentX, row - firstRow);
  const int columns = std::min(SegmentY, column - firstColumn);

  std::vector<Vector3>& vertices = cellVertices[index];
  std::vector<int> triangles;
  std::vector<int> lines;
  vertices.reserve(static_cast<size_t>(rows) * columns * verticesPerCell);
  for (int r = firstRow; r < firstRow + rows; ++r) {
    for (int c = firstColumn; c < firstColumn + columns; ++c) {
      const int first = static_cast<int>(vertices.size());
      // The corners go round the quad as LT, RT, RB, LB, cell after cell along a row. PlaceOf and
      // UpdateCellHeight count on this order, so all three must change together.
      vertices.insert(vertices.end(), {GetCellPositionLT(r, c), GetCellPositionRT(r, c), GetCellPositionRB(r, c),
                                       GetCellPositionLB(r, c)});
      // The two triangles meet along the diagonal from LT to RB and wind the same way, so both
      // face the same side.
      for (const int corner : {2, 1, 0, 0, 3, 2}) triangles.push_back(first + corner);
      // Four pairs of corners, one for each edge of the quad.
      for (const int corner : {0, 1, 1, 2, 2, 3, 3, 0}) lines.push_back(first + corner);
    }
  }
  cellColors[index].assign(vertices.size(), unpainted);
  outlineVertices[index] = vertices;

  const auto part = [&](std::string_view kind) -> GameObject& {
    GameObject& object = *Create<GameObject>(fmt::format("{}{}-{}", kind, segX, segY));
    object.SetTag("EditorOnly");
    object.GetTransform().SetParent(gridRoot.Get(), false);
    object.GetTransform().SetLocalPosition(Vector3::Zero);
    return object;
  };

  GameObject& cells = part("GridCell: ");
  Ref<Mesh> cellMesh = Mesh::New();
  cellMesh->SetName(cells.Name());
  cellMesh->SetVertices(vertices);
  cellMesh->SetTriangles(triangles);
  cellMesh->SetColors(std::span<const Color32>(cellColors[index]));
  cellMesh->RecalculateBounds();
  cells.AddComponent<MeshRenderer>().SetSharedMaterial(Material::New(Shader::Find("Halcyra/Editor/GridCell")));
  // This collider can be hit by the rays of GroundHeight, which is why that method leaves out
  // everything below the root. The mesh is filled before the collider receives it.
  cells.AddComponent<MeshCollider>().SetSharedMesh(cellMesh);
  cells.AddComponent<MeshFilter>().SetSharedMesh(cellMesh);
  cellMeshes[index] = cellMesh;

  GameObject& outline = part("GridOutline: ");
  Ref<Mesh> outlineMesh = Mesh::New();
  outlineMesh->SetName(outline.Name());
  outlineMesh->SetVertices(vertices);
  outlineMesh->SetIndices(lines, Topology::Lines);
  outlineMesh->RecalculateBounds();
  outline.AddComponent<MeshRenderer>().SetSharedMaterial(Material::New(Shader::Find("Halcyra/Editor/GridOutline")));
  outline.AddComponent<MeshFilter>().SetSharedMesh(outlineMesh);
  outlineMeshes[index] = outlineMesh;
}

AbstractSceneGrid::SegmentPlace AbstractSceneGrid::PlaceOf(int r, int c) const {
  const int segX = r / SegmentX;
  const int segY = c / SegmentY;
  // The row stride must be the segment's real width, as BuildSegment packed it. With 100 columns,
  // cell (70, 90) lies in segment (1, 1), index 3, which is 36 wide; it is at row 6, column 26
  // there, so its first vertex is 4 * (6 * 36 + 26) = 968.
  const int columns = std::min(SegmentY, column - segY * SegmentY);
  return {segX * SegmentColumns() + segY, verticesPerCell * ((r - segX * SegmentX) * columns + (c - segY * SegmentY))};
}

// Runs before PlaceOf in the methods that change a single cell, because PlaceOf computes an index
// without testing the position.
void AbstractSceneGrid::CheckCell(int r, int c) const {
  if (r < 0 || c < 0 || r >= row || c >= column) {
    throw Error("Cell ({}, {}) lies outside the {} by {} scene grid", r, c, row, column);
  }
}

void AbstractSceneGrid::FillGridColor(const FillColor& fill) {
  if (!HasDrawing()) RebuildMesh();
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < column; ++c) {
      const SegmentPlace place = PlaceOf(r, c);
      // The callback must cope with a null cell, which GetCell gives where the list has none.
      const Color32 color = ToColor32(fill(GetCell(r, c)));
      std::fill_n(cellColors[place.index].begin() + place.firstVertex, verticesPerCell, color);
    }
  }
  // Uploaded once per segment after all cells are painted, not once per cell.
  for (size_t i = 0; i < cellMeshes.size(); ++i) cellMeshes[i]->SetColors(std::span<const Color32>(cellColors[i]));
}

void AbstractSceneGrid::SetCellColor(int r, int c, Color32 color) {
  CheckCell(r, c);
  if (!HasDrawing()) RebuildMesh();
  const SegmentPlace place = PlaceOf(r, c);
  std::fill_n(cellColors[place.index].begin() + place.firstVertex, verticesPerCell, color);
  // The whole segment's colours are sent for one cell, so FillGridColor is the cheaper way to
  // paint many.
  cellMeshes[place.index]->SetColors(std::span<const Color32>(cellColors[place.index]));
}

void AbstractSceneGrid::UpdateCellHeight(int r, int c) {
  CheckCell(r, c);
  if (!HasDrawing()) RebuildMesh();
  const CellPtr cell = GetCell(r, c);
  if (!cell) return;
  const SegmentPlace place = PlaceOf(r, c);
  // Listed in the vertex order, RB before LB, so that the loop can match them by number.
  const float heights[] = {cell->heightLT, cell->heightRT, cell->heightRB, cell->heightLB};
  // Only y is written, as x and z depend on position alone. Neighbouring cells have vertices of
  // their own at a shared corner, so each cell whose height changed needs its own call.
  for (auto* vertices : {&cellVertices[place.index], &outlineVertices[place.index]}) {
    for (int corner = 0; corner < verticesPerCell; ++corner)
      (*vertices)[place.firstVertex + corner].y = heights[corner];
  }
  cellMeshes[place.index]->SetVertices(cellVertices[place.index]);
  outlineMeshes[place.index]->SetVertices(outlineVertices[place.index]);
}

// Leaves the editing field as it is, so the next Initialize sets the visibility by that field
// again.
void AbstractSceneGrid::SetGridVisible(bool visible) {
  RequireRoot();
  gridRoot->GetGameObject().SetActive(visible);
}

Transform* AbstractSceneGrid::GetGridRoot() const { return gridRoot ? gridRoot.Get() : nullptr; }

// Each height is registered twice, as a field and as a property whose name starts with a capital.
void AbstractSceneCell::Describe(TypeBuilder<AbstractSceneCell>& type) {
  type.Field("heightLT", &AbstractSceneCell::heightLT)
      .Field("heightRT", &AbstractSceneCell::heightRT)
      .Field("heightLB", &AbstractSceneCell::heightLB)
      .Field("heightRB", &AbstractSceneCell::heightRB)
      .Property("HeightLT", &AbstractSceneCell::heightLT)
      .Property("HeightRT", &AbstractSceneCell::heightRT)
      .Property("HeightLB", &AbstractSceneCell::heightLB)
      .Property("HeightRB", &AbstractSceneCell::heightRB);
}

// Resize is registered once per overload, and the casts pick which one is meant. Reading Cells
// gives a copy of the list that shares the cell objects: changing a cell through it reaches the
// grid, while adding or removing entries does not until the list is set again.
void AbstractSceneGrid::Describe(TypeBuilder<AbstractSceneGrid>& type) {
  type.Constant("SegmentX", SegmentX)
      .Constant("SegmentY", SegmentY)
      .Field("row", &AbstractSceneGrid::row)
      .Field("column", &AbstractSceneGrid::column)
      .Field("cellSize", &AbstractSceneGrid::cellSize)
      .Field("baseHeight", &AbstractSceneGrid::baseHeight)
      .Field("groundMask", &AbstractSceneGrid::groundMask)
      .Field("editing", &AbstractSceneGrid::editing)
      .Field("gridRoot", &AbstractSceneGrid::gridRoot)
      .ReadOnly("cellMeshes", &AbstractSceneGrid::cellMeshes)
      .ReadOnly("outlineMeshes", &AbstractSceneGrid::outlineMeshes)
      .ReadOnly("cellVertices", &AbstractSceneGrid::cellVertices)
      .ReadOnly("cellColors", &AbstractSceneGrid::cellColors)
      .ReadOnly("outlineVertices", &AbstractSceneGrid::outlineVertices)
      .Property("MaxRow", &AbstractSceneGrid::MaxRow)
      .Property("MaxColumn", &AbstractSceneGrid::MaxColumn)
      .Property(
          "Cells", [](const AbstractSceneGrid& self) { return self.Cells(); },
          [](AbstractSceneGrid& self, const CellList& cells) { self.SetCells(cells); })
      .Property("CellSize", &AbstractSceneGrid::CellSize, &AbstractSceneGrid::SetCellSize)
      .Property("Row", &AbstractSceneGrid::Row)
      .Property("Column", &AbstractSceneGrid::Column)
      .Method("CreateCell", &AbstractSceneGrid::CreateCell)
      .Method("Initialize", &AbstractSceneGrid::Initialize)
      .Method("Resize", static_cast<void (AbstractSceneGrid::*)(int, int)>(&AbstractSceneGrid::Resize))
      .Method("Resize", static_cast<void (AbstractSceneGrid::*)(int, int, int, int)>(&AbstractSceneGrid::Resize))
      .Method("FitToGround", &AbstractSceneGrid::FitToGround)
      .Method("GetCell", &AbstractSceneGrid::GetCell)
      .Method("GetCellPositionLT", &AbstractSceneGrid::GetCellPositionLT)
      .Method("GetCellPositionRT", &AbstractSceneGrid::GetCellPositionRT)
      .Method("GetCellPositionLB", &AbstractSceneGrid::GetCellPositionLB)
      .Method("GetCellPositionRB", &AbstractSceneGrid::GetCellPositionRB)
      .Method("FillGridColor", &AbstractSceneGrid::FillGridColor)
      .Method("SetCellColor", &AbstractSceneGrid::SetCellColor)
      .Method("UpdateCellHeight", &AbstractSceneGrid::UpdateCellHeight)
      .Method("SetGridVisible", &AbstractSceneGrid::SetGridVisible)
      .Method("GetGridRoot", &AbstractSceneGrid::GetGridRoot);
}

}  // namespace Halcyra
