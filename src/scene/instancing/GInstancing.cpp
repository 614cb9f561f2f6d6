#include "scene/instancing/GInstancing.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Halcyra {

using namespace Vell;

void GInstancing::Init(std::span<const Ref<MeshRenderer>> visibleRenderers) {
  matrices.clear();
  lightmapOffsets.clear();
  meshFilter = nullptr;
  for (const Ref<MeshRenderer>& renderer : visibleRenderers) {
    if (!renderer) continue;
    if (!meshFilter) meshFilter = renderer->GetComponent<MeshFilter>();
    matrices.push_back(renderer->GetTransform().LocalToWorld());
    lightmapOffsets.push_back(renderer->LightmapScaleOffset());
  }
  if (matrices.empty() || !material) return;

  material->EnableKeyword("LIGHTMAP_ON");
  material->EnableKeyword("_LightmapST_ON");
  block.SetTexture("_Lightmap", lightmapTexture ? lightmapTexture : Texture2D::White());
  block.SetVectorArray("_LightmapST", lightmapOffsets);
}

/// Drawing only when a camera has culled lets a change of visibility show in that very picture.
void GInstancing::OnEnable() {
  beforeCamera = Camera::PreRender().Add([this](Camera& camera) { Draw(camera); });
}

void GInstancing::Draw(Camera& camera) {
  if (std::exchange(servedFrame, Time::FrameCount()) != Time::FrameCount()) servedCameras.clear();
  if (!meshFilter || std::ranges::count(servedCameras, camera.InstanceId()) > 0) return;
  const int layer = meshFilter->GetGameObject().Layer();
  if (!camera.CullingMask().Contains(layer)) return;

  servedCameras.push_back(camera.InstanceId());
  FrameDraws::DrawMeshInstanced(meshFilter->SharedMesh(), 0, material, matrices, &block, layer, camera);
}

void GInstancing::Describe(TypeBuilder<GInstancing>& type) {
  type.Unnamed().Field("material", &GInstancing::material).Field("lightmapTexture", &GInstancing::lightmapTexture);
}

}  // namespace Halcyra
