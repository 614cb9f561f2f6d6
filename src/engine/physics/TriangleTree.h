#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Callback.h"
#include "engine/base/Vector2.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Vell {

class Mesh;

/// A copy of a mesh's triangles, indexed for searching. Everything is in the mesh's own space.
class TriangleTree {
 public:
  using Triangle = std::array<Vector3, 3>;
  using Visitor = FunctionRef<void(const Triangle&)>;

  /// The tree of the mesh as it is now, shared by all who ask; null when the mesh has no usable triangle.
  static std::shared_ptr<const TriangleTree> Of(const Mesh& mesh);

  TriangleTree(std::vector<Vector3> vertices, std::vector<int> indices);
  ~TriangleTree();

  const Bounds& GetBounds() const { return bounds; }
  /// Visits at least the triangles that the segment crosses.
  void ForEachAlong(Vector3 from, Vector3 to, Visitor visit) const;
  /// Visits at least the triangles that reach into the region.
  void ForEachIn(const Bounds& region, Visitor visit) const;

 private:
  /// The triangles over each cell of a grid laid on the ground (x and z), for segments that run straight up or down:
  /// a ground probe finds its few triangles at once instead of walking the tree. A mesh whose triangles pile up over
  /// a few cells, such as a tall wall, has no grid and is searched by the tree alone.
  struct Columns {
    Vector2 min;
    Vector2 max;
    Vector2 cellSize;
    int width = 0;
    int depth = 0;
    std::vector<uint32_t> starts;     ///< Where each cell's list begins in `triangles`, and one more for the end.
    std::vector<uint32_t> triangles;  ///< Each triangle's number, cell by cell.
    std::vector<std::array<Vector2, 2>>
        boxes;  ///< Each triangle's lowest and highest corner on the ground, with slack.

    /// The cell that holds the point, clamped to the grid's edge.
    std::array<int, 2> CellOf(Vector2 point) const;
  };

  void LayColumns();
  Triangle TriangleAt(uint32_t first) const;

  std::vector<Vector3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
  Bounds bounds;
  std::unique_ptr<Columns> columns;
};

}  // namespace Vell
