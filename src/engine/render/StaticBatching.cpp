/*
 * Joins the meshes of still objects into combined ones, in world space. `Combine` sorts the
 * fitting renderers by first material and lightmap, and `CombineGroup` builds one mesh for each
 * group of two or more. Each renderer in a group gets a `BatchPlace` that tells which index ranges
 * of the combined mesh are its own.
 */
#include "engine/render/StaticBatching.h"

#include <map>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Vell {
namespace {

bool CanBeBatched(const MeshRenderer& renderer) {
  const Mesh* mesh = renderer.FindMesh();
  if (!mesh || mesh->SubMeshCount() == 0 || renderer.IsBatched()) return false;
  for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
    if (mesh->GetTopology(subMesh) != Topology::Triangles) return false;
  }
  // A mirrored object, such as one scaled by (-1, 1, 1) with determinant -1, would have its
  // triangles wound the other way inside the shared mesh.
  return renderer.GetTransform().LocalToWorld().Determinant() > 0;
}

/// The renderer's mesh, with its place in the lightmap worked into the second texture coordinates.
Owned<Mesh> CopyForBatch(const MeshRenderer& renderer) {
  Owned<Mesh> copy = Mesh::New();
  copy->CopyFrom(*renderer.FindMesh());
  const Vector4 place = renderer.LightmapScaleOffset();
  std::vector<Vector4> uvs = copy->Uvs(1);
  // A lightmapped mesh without second coordinates gets one for each vertex, so that all of them
  // land in this renderer's place.
  if (renderer.LightmapIndex() >= 0) uvs.resize(copy->VertexCount());
  // With scale 0.5 and offset 0.25, a coordinate of 0.8 becomes 0.65.
  for (Vector4& uv : uvs) uv = {uv.x * place.x + place.z, uv.y * place.y + place.w, uv.z, uv.w};
  copy->SetUvs(1, uvs);
  return copy;
}

}  // namespace

void StaticBatching::Combine(std::span<const Ref<GameObject>> objects) {
  std::map<std::pair<int32_t, int>, std::vector<MeshRenderer*>> byMaterialAndLightmap;
  for (const Ref<GameObject>& object : objects) {
    MeshRenderer* renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !CanBeBatched(*renderer)) continue;
    // Only the first material counts here, so the renderers of a group may differ in their later
    // slots.
    byMaterialAndLightmap[{renderer->SharedMaterial().Id(), renderer->LightmapIndex()}].push_back(renderer);
  }
  for (const auto& [key, renderers] : byMaterialAndLightmap) {
    if (renderers.size() > 1) CombineGroup(renderers);
  }
}

void StaticBatching::CombineGroup(std::span<MeshRenderer* const> renderers) {
  const Ref<Mesh> combined = Mesh::New();
  combined->SetName("Static batch");
  std::vector<Owned<Mesh>> copies;
  int mostSubMeshes = 0;
  for (MeshRenderer* renderer : renderers) {
    const Mesh& mesh = *renderer->FindMesh();
    copies.push_back(CopyForBatch(*renderer));
    mostSubMeshes = std::max(mostSubMeshes, mesh.SubMeshCount());
    renderer->batch = std::make_unique<BatchPlace>(BatchPlace{combined,
                                                              {},
                                                              mesh.InstanceId(),
                                                              mesh.Version(),
                                                              renderer->GetTransform().WorldVersion(),
                                                              renderer->LightmapScaleOffset()});
  }

  // Sub-mesh by sub-mesh, so that the ranges that share a material lie side by side.
  std::vector<MeshPiece> pieces;
  // The running start in the combined index list. If A has sub-meshes of 6 and 3 indices and B has
  // one of 12, A's start at 0 and 18, and B's at 6.
  int nextIndex = 0;
  for (int subMesh = 0; subMesh < mostSubMeshes; ++subMesh) {
    for (size_t i = 0; i < renderers.size(); ++i) {
      if (subMesh >= copies[i]->SubMeshCount()) continue;
      const auto indexCount = static_cast<int>(copies[i]->Indices(subMesh).size());
      pieces.push_back({copies[i], subMesh, renderers[i]->GetTransform().LocalToWorld()});
      renderers[i]->batch->subMeshes.push_back({nextIndex, indexCount});
      nextIndex += indexCount;
    }
  }
  // The recorded ranges hold only if the pieces are laid down in the order of this list.
  combined->Combine(pieces);
}

void StaticBatching::Describe(TypeBuilder<StaticBatching>& type) { type.Static("Combine", &StaticBatching::Combine); }

}  // namespace Vell
