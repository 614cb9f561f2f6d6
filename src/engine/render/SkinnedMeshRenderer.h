#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Matrix4x4.h"
#include "engine/render/Renderer.h"

namespace Vell {

/// Draws a mesh bent by bones, on the graphics device. A mesh without weights or bind poses is drawn rigid.
class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  const Ref<Mesh>& SharedMesh() const { return mesh; }
  void SetSharedMesh(const Ref<Mesh>& value) { mesh = value; }

  /// One for each bind pose. Surplus ones are ignored; the vertices of a missing one stay with this object.
  const std::vector<Ref<Transform>>& Bones() const { return bones; }
  void SetBones(const std::vector<Ref<Transform>>& values) { bones = values; }

  /// The bone that the bounds follow.
  const Ref<Transform>& RootBone() const { return rootBone; }
  void SetRootBone(const Ref<Transform>& value) { rootBone = value; }

  /// A box around every pose, in the space of the root bone, or of this object without one.
  /// Unless it is set the mesh's own box serves, which cameras widen to leave room for moving limbs.
  const std::optional<Bounds>& LocalBounds() const { return localBounds; }
  void SetLocalBounds(const std::optional<Bounds>& value) { localBounds = value; }

  Bounds WorldBounds() const override;

  /// Makes `result` a rigid copy of the present pose, relative to this object's position and rotation; scale stays in.
  void BakeMesh(Mesh& result) const;

 private:
  void AddDraws(DrawList& list) override;
  Bounds CullingBounds() const override;

  /// 0 when the mesh is drawn rigid.
  size_t SkinMatrixCount() const;
  void FillSkinMatrices(std::span<Matrix4x4> matrices) const;
  Matrix4x4 SkinMatrix(size_t bone) const;

  Ref<Mesh> mesh;  ///< What is drawn, bent by the bones through its weights and bind poses; none draws nothing.
  std::vector<Ref<Transform>> bones;
  Ref<Transform> rootBone;
  std::optional<Bounds> localBounds;
};

}  // namespace Vell
