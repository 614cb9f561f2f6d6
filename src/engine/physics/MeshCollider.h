#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace Vell {

class Mesh;
class TriangleTree;

/// The surface of a mesh. Rays meet only the fronts of its triangles, and it has no inside.
class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

  const Ref<Mesh>& SharedMesh() const { return mesh; }
  /// The collider keeps the triangles that the mesh has when first needed: set it again after editing the mesh.
  void SetSharedMesh(Ref<Mesh> value);

 private:
  std::optional<Bounds> Place() override;
  std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const override;
  void ForEachPiece(const Bounds& region, PieceVisitor visit) const override;

  Ref<Mesh> mesh;  ///< Whose triangles the collider is, in its object's space; none collides with nothing.
  std::shared_ptr<const TriangleTree> tree;
  Matrix4x4 toWorld;
  Matrix4x4 toLocal;
};

}  // namespace Vell
