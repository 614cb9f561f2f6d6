#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Callback.h"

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
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
  Bounds bounds;
};

}  // namespace Vell
