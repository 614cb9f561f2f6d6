/*
 * Copies a mesh's triangles and hands those near a segment or a box to a visitor, which must do
 * the exact test itself. `Of` shares one tree for each mesh id and version. The constructor builds
 * a Bullet tree over the copied arrays, then LayColumns tries to add a ground grid. Vertical
 * segments use that grid when it exists, and other searches go to Bullet. Bullet reads the vertex
 * and index arrays in place, so they must stay unchanged as long as the shape lives.
 */
#include "engine/physics/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "engine/base/Singleton.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/BulletMath.h"

namespace Vell {
namespace {

/// The compact kind of tree has no more bits for a triangle's number.
constexpr int mostCompactTriangles = 1 << 21;

/// A ground grid has about this many cells for each triangle, and none longer than this list.
constexpr float cellsPerTriangle = 2;
// One cell above this makes LayColumns give up the whole grid.
constexpr uint32_t mostTrianglesInACell = 64;
constexpr int mostCellsAcross = 2048;
/// How far past its own box a triangle still counts as under a point, as a share of that box: rays meet triangles a
/// little past their edges so that none slips between two.
constexpr float edgeSlack = 1e-3F;

// Holds weak pointers, so a tree dies with its last user and the cache does not keep it alive.
struct TreeCache : Singleton<TreeCache> {
  /// By the mesh's instance id and version.
  std::map<std::pair<int32_t, unsigned>, std::weak_ptr<const TriangleTree>> trees;
};

class Forwarder final : public btTriangleCallback {
 public:
  explicit Forwarder(TriangleTree::Visitor visit) : visit(visit) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
  }

 private:
  TriangleTree::Visitor visit;
};

// Drops a triangle whole when a corner's index is out of range or its position is not finite, so
// the result stays a multiple of three. With 8 indices, two triangles are tested and the last two
// indices are ignored.
std::vector<int> UsableTriangles(const Mesh& mesh) {
  const auto isUsable = [&](int index) {
    return index >= 0 && index < mesh.VertexCount() && mesh.Vertices()[index].IsFinite();
  };
  const std::vector<int> all = mesh.Triangles();
  std::vector<int> usable;
  for (size_t first = 0; first + 3 <= all.size(); first += 3) {
    const auto corners = std::span(all).subspan(first, 3);
    if (std::ranges::all_of(corners, isUsable)) usable.insert(usable.end(), corners.begin(), corners.end());
  }
  return usable;
}

}  // namespace

std::shared_ptr<const TriangleTree> TriangleTree::Of(const Mesh& mesh) {
  auto& trees = TreeCache::Instance().trees;
  const std::pair key(mesh.InstanceId(), mesh.Version());
  // The lookup inserts an empty entry for a new key. The sweep below removes it along with the
  // dead ones, so a mesh without usable triangles leaves nothing behind.
  if (auto tree = trees[key].lock()) return tree;
  std::erase_if(trees, [](const auto& entry) { return entry.second.expired(); });

  std::vector<int> indices = UsableTriangles(mesh);
  if (indices.empty()) return nullptr;
  auto tree = std::make_shared<const TriangleTree>(mesh.Vertices(), std::move(indices));
  trees[key] = tree;
  return tree;
}

// Both lists must be non-empty, as the address of the first vertex is taken. The Bullet objects
// keep pointers into the members, not into the parameters, which have been moved from.
TriangleTree::TriangleTree(std::vector<Vector3> meshVertices, std::vector<int> meshIndices)
    : vertices(std::move(meshVertices)), indices(std::move(meshIndices)) {
  const int count = static_cast<int>(indices.size() / 3);
  triangles = std::make_unique<btTriangleIndexVertexArray>(
      count, indices.data(), 3 * sizeof(int), static_cast<int>(vertices.size()), &vertices[0].x, sizeof(Vector3));
  shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), count < mostCompactTriangles);
  bounds = Bounds::MinMax(FromBullet(shape->getLocalAabbMin()), FromBullet(shape->getLocalAabbMax()));
  LayColumns();
}

// Takes an offset into `indices`, not a triangle's number: triangle 4 starts at 12.
TriangleTree::Triangle TriangleTree::TriangleAt(uint32_t first) const {
  return {vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]};
}

std::array<int, 2> TriangleTree::Columns::CellOf(Vector2 point) const {
  const auto cell = [](float at, float size, int count) {
    // A point on the far edge would fall one cell outside: with 4 cells of size 2.5, a point at 10
    // gives 4, which is clamped to 3.
    return std::clamp(static_cast<int>(std::floor(at / size)), 0, count - 1);
  };
  return {cell(point.x - min.x, cellSize.x, width), cell(point.y - min.y, cellSize.y, depth)};
}

// Builds the grid in a local object and hands it to `columns` at the very end, so each early
// return leaves no grid and vertical searches use the tree. In the Vector2 values here, y stands
// for the world's z.
void TriangleTree::LayColumns() {
  const auto count = static_cast<uint32_t>(indices.size() / 3);
  auto grid = std::make_unique<Columns>();
  std::vector<std::array<Vector2, 2>>& boxes = grid->boxes;
  boxes.reserve(count);
  Vector2 low{INFINITY, INFINITY};
  Vector2 high{-INFINITY, -INFINITY};
  for (uint32_t first = 0; first < count * 3; first += 3) {
    const Triangle triangle = TriangleAt(first);
    Vector2 boxLow = Vector2::Min(Vector2::Min(triangle[0].XZ(), triangle[1].XZ()), triangle[2].XZ());
    Vector2 boxHigh = Vector2::Max(Vector2::Max(triangle[0].XZ(), triangle[1].XZ()), triangle[2].XZ());
    // The slack follows the longer side, so that a triangle seen edge-on still gets a box with
    // some width. A 10 by 2 box grows by about 0.01 on each side.
    const Vector2 slack = Vector2::One * (std::max(boxHigh.x - boxLow.x, boxHigh.y - boxLow.y) * edgeSlack + 1e-6F);
    boxLow -= slack;
    boxHigh += slack;
    boxes.push_back({boxLow, boxHigh});
    low = Vector2::Min(low, boxLow);
    high = Vector2::Max(high, boxHigh);
  }
  const Vector2 size = high - low;
  // The negated comparisons also turn away NaN.
  if (count == 0 || !(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) return;

  // Square cells, as many as the triangles want, within the grid's limits on each side.
  const float cellArea = size.x * size.y / std::max(1.0F, static_cast<float>(count) * cellsPerTriangle);
  // 100 triangles over 20 by 10 units want 200 cells of area 1, so the side is 1 and the grid is
  // 20 by 10.
  const float side = std::sqrt(cellArea);
  grid->min = low;
  grid->max = high;
  grid->width = std::clamp(static_cast<int>(std::ceil(size.x / side)), 1, mostCellsAcross);
  grid->depth = std::clamp(static_cast<int>(std::ceil(size.y / side)), 1, mostCellsAcross);
  // Rounding up and clamping change the cell count, so the size is derived again to make the cells
  // span the grid exactly. They may then be not quite square.
  grid->cellSize = {size.x / static_cast<float>(grid->width), size.y / static_cast<float>(grid->depth)};

  // Counted first, then filled, so that every cell's list lies in one array.
  const auto cells = static_cast<size_t>(grid->width) * static_cast<size_t>(grid->depth);
  // Each cell's count is kept one place ahead, so that a running sum turns counts into starts in
  // place. Counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
  grid->starts.assign(cells + 1, 0);
  const auto forEachCell = [&](const std::array<Vector2, 2>& box, auto&& visit) {
    const auto [fromX, fromZ] = grid->CellOf(box[0]);
    const auto [toX, toZ] = grid->CellOf(box[1]);
    for (int z = fromZ; z <= toZ; ++z) {
      for (int x = fromX; x <= toX; ++x) visit(static_cast<size_t>(z) * static_cast<size_t>(grid->width) + x);
    }
  };
  for (const auto& box : boxes) forEachCell(box, [&](size_t cell) { ++grid->starts[cell + 1]; });
  for (size_t cell = 0; cell < cells; ++cell) {
    // Has to come before the sum, while the entry is still this cell's own count.
    if (grid->starts[cell + 1] > mostTrianglesInACell) return;
    grid->starts[cell + 1] += grid->starts[cell];
  }
  grid->triangles.resize(grid->starts[cells]);
  // The next free place in each cell's list, kept apart because `starts` must survive the filling.
  std::vector<uint32_t> filled(grid->starts.begin(), grid->starts.end() - 1);
  for (uint32_t triangle = 0; triangle < count; ++triangle) {
    forEachCell(boxes[triangle], [&](size_t cell) { grid->triangles[filled[cell]++] = triangle; });
  }
  columns = std::move(grid);
}

// Defined here because the header merely declares the Bullet types, and the unique pointers need
// them complete to delete them.
TriangleTree::~TriangleTree() = default;

void TriangleTree::ForEachAlong(Vector3 from, Vector3 to, Visitor visit) const {
  // A ground probe's box is as thin as the probe, and a search by box is the faster one.
  const Bounds around = Bounds::MinMax(Vector3::Min(from, to), Vector3::Max(from, to));
  if (from.XZ() == to.XZ() && columns) {
    const Vector2 point = from.XZ();
    const Vector2 low = columns->min;
    const Vector2 high = columns->max;
    // The grid's edges enclose every triangle's box, so a point outside has nothing above or below
    // it. NaN also ends here.
    if (!(point.x >= low.x && point.y >= low.y && point.x <= high.x && point.y <= high.y)) return;
    const auto [x, z] = columns->CellOf(point);
    const size_t cell = static_cast<size_t>(z) * static_cast<size_t>(columns->width) + x;
    for (uint32_t at = columns->starts[cell]; at < columns->starts[cell + 1]; ++at) {
      const uint32_t number = columns->triangles[at];
      const auto& [boxLow, boxHigh] = columns->boxes[number];
      // A cell lists each triangle whose box touches it, which need not cover this point.
      if (point.x < boxLow.x || point.y < boxLow.y || point.x > boxHigh.x || point.y > boxHigh.y) continue;
      const Triangle triangle = TriangleAt(number * 3);
      const float top = std::max({triangle[0].y, triangle[1].y, triangle[2].y});
      const float bottom = std::min({triangle[0].y, triangle[1].y, triangle[2].y});
      // The grid knows nothing of height, so triangles wholly above or below the segment are
      // dropped here.
      if (top >= around.Min().y && bottom <= around.Max().y) visit(triangle);
    }
    return;
  }
  // A vertical segment without a grid is searched by its box, which has no width.
  if (from.XZ() == to.XZ()) return ForEachIn(around, visit);
  Forwarder forwarder(visit);
  shape->performRaycast(&forwarder, ToBullet(from), ToBullet(to));
}

void TriangleTree::ForEachIn(const Bounds& region, Visitor visit) const {
  Forwarder forwarder(visit);
  shape->processAllTriangles(&forwarder, ToBullet(region.Min()), ToBullet(region.Max()));
}

}  // namespace Vell
