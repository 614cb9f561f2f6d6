/*
 * Turns a mesh, its bind poses and the bone transforms into one matrix for each bone, for drawing
 * or for baking. `SkinMatrixCount` decides first whether the mesh bends at all; at 0 the object's
 * own matrix is used instead. `FillSkinMatrices` then writes world matrices, which `AddDraws`
 * hands to the draw item and `BakeMesh` blends for each vertex. Both helpers read the mesh without
 * a check, so their callers rule out an unset one.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Mesh.h"
#include "engine/object/Prefetch.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"

namespace Vell {
namespace {

/// The sum of the matrices that move one vertex, each times its weight.
Matrix4x4 Blend(std::span<const Matrix4x4> matrices, const BoneWeight& weight) {
  Matrix4x4 sum = Matrix4x4::Zero;
  for (size_t i = 0; i < weight.bones.size(); ++i) {
    // The cast turns a negative index into a huge one, so it is skipped like one past the end.
    if (static_cast<size_t>(weight.bones[i]) >= matrices.size()) continue;
    const Matrix4x4& matrix = matrices[weight.bones[i]];
    for (size_t e = 0; e < sum.elements.size(); ++e) sum.elements[e] += matrix.elements[e] * weight.weights[i];
  }
  return sum;
}

}  // namespace

size_t SkinnedMeshRenderer::SkinMatrixCount() const {
  // Every vertex needs its weights; a mesh with 100 vertices and no weights is drawn rigid.
  if (mesh->BoneWeights().size() != mesh->Vertices().size()) return 0;
  return std::min<size_t>(mesh->BindPoses().size(), Graphics::MaxBones);
}

Matrix4x4 SkinnedMeshRenderer::SkinMatrix(size_t bone) const {
  const Transform* transform = bone < bones.size() ? bones[bone].Get() : nullptr;
  // The bind pose takes a vertex from the mesh into the bone's space, and the bone takes it on to
  // the world.
  return transform ? transform->LocalToWorld() * mesh->BindPoses()[bone] : GetTransform().LocalToWorld();
}

void SkinnedMeshRenderer::FillSkinMatrices(std::span<Matrix4x4> matrices) const {
  // The same as `SkinMatrix` for each bone, with the mesh looked up once. The bones lie apart in memory and have
  // mostly left the caches since the animation moved them, so a batch of them is asked for at once, the handles'
  // cells first and then the transforms, for their loads to overlap instead of waiting one after another.
  constexpr size_t batch = 32;
  const std::vector<Matrix4x4>& bindPoses = mesh->BindPoses();
  // With 40 matrices and 35 bones the batches hold 32 and 3, and the last five matrices follow
  // this object.
  const size_t bound = std::min(bones.size(), matrices.size());
  std::array<const Transform*, batch> transforms{};
  for (size_t first = 0; first < bound; first += batch) {
    const size_t count = std::min(batch, bound - first);
    for (size_t i = 0; i < count; ++i) __builtin_prefetch(bones[first + i].Cell());
    for (size_t i = 0; i < count; ++i) {
      transforms[i] = bones[first + i].Get();
      if (transforms[i]) transforms[i]->PrefetchWorldValues();
    }
    for (size_t i = 0; i < count; ++i) {
      matrices[first + i] =
          transforms[i] ? transforms[i]->LocalToWorld() * bindPoses[first + i] : GetTransform().LocalToWorld();
    }
  }
  for (size_t bone = bound; bone < matrices.size(); ++bone) matrices[bone] = GetTransform().LocalToWorld();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (localBounds) return localBounds->Transformed((rootBone ? *rootBone : GetTransform()).LocalToWorld());
  if (!mesh) return {GetTransform().Position(), Vector3::Zero};

  const size_t count = SkinMatrixCount();
  if (count == 0) return mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
  // The mesh's box needs the root's bind pose too. A root that is not among the used bones gives
  // way to bone 0, and an unset one is ruled out because it could match an empty entry.
  const auto root = static_cast<size_t>(std::ranges::find(bones, rootBone) - bones.begin());
  return mesh->GetBounds().Transformed(SkinMatrix(rootBone && root < std::min(count, bones.size()) ? root : 0));
}

Bounds SkinnedMeshRenderer::CullingBounds() const {
  Bounds bounds = WorldBounds();
  // Taken from the largest extent, so a flat box gets room too: extents of (1, 3, 2) pass 6.
  if (!localBounds) bounds.Expand(2 * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z}));
  return bounds;
}

void SkinnedMeshRenderer::AddDraws(DrawList& list) {
  if (!mesh) return;
  DrawItem item = NewItem();
  const std::span<Matrix4x4> matrices = list.AllocateMatrices(SkinMatrixCount());
  FillSkinMatrices(matrices);
  item.call.bones = matrices;
  // Skin matrices already lead to the world, so only a rigid draw needs the object's matrix.
  if (matrices.empty()) item.call.matrix = GetTransform().LocalToWorld();
  AddForEachMaterial(list, item, *mesh);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& result) const {
  if (!mesh) {
    result.Clear();
    return;
  }
  const Transform& transform = GetTransform();
  // Undoes position and rotation but not scale: with a scale of 2 at x = 5, unrotated, a vertex at
  // 1 lies at 7 in the world and at 2 in the result.
  const Matrix4x4 toResult = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One).Inverse();
  const Matrix4x4 rigid = toResult * transform.LocalToWorld();
  std::vector<Matrix4x4> matrices(SkinMatrixCount());
  FillSkinMatrices(matrices);
  for (Matrix4x4& matrix : matrices) matrix = toResult * matrix;

  std::vector<Vector3> vertices = mesh->Vertices();
  std::vector<Vector3> normals = mesh->Normals();
  std::vector<Vector4> tangents = mesh->Tangents();
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Matrix4x4 matrix = matrices.empty() ? rigid : Blend(matrices, mesh->BoneWeights()[i]);
    vertices[i] = matrix.MultiplyPoint3x4(vertices[i]);
    if (i < normals.size()) normals[i] = matrix.MultiplyVector(normals[i]).Normalized();
    if (i < tangents.size())
      tangents[i] = Vector4(matrix.MultiplyVector(tangents[i].XYZ()).Normalized(), tangents[i].w);
  }

  // `result` may be the mesh itself, whose arrays were copied out above before anything is
  // written.
  if (&result != mesh.Get()) result.CopyFrom(*mesh);
  // The pose is in the vertices now; weights left behind would bend them a second time.
  result.SetBoneWeights({});
  result.SetBindPoses({});
  result.SetVertices(vertices);
  result.SetNormals(normals);
  result.SetTangents(tangents);
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Field("mesh", &SkinnedMeshRenderer::mesh)
      .Field("bones", &SkinnedMeshRenderer::bones)
      .Field("rootBone", &SkinnedMeshRenderer::rootBone)
      .Field("localBounds", &SkinnedMeshRenderer::localBounds)
      .Property("SharedMesh", &SkinnedMeshRenderer::mesh)
      .Property("Bones", &SkinnedMeshRenderer::bones)
      .Property("RootBone", &SkinnedMeshRenderer::rootBone)
      .Property("LocalBounds", &SkinnedMeshRenderer::localBounds)
      .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);
}

}  // namespace Vell
