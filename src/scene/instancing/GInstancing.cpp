/*
 * Draws the visible renderers of a group as instances of one mesh. `Init` gathers their matrices
 * and lightmap offsets, and a callback before each camera renders submits them for that camera.
 * The gathered lists serve every draw until the next `Init`.
 */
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

void GInstancing::Init(std::span<const Ref<MeshRenderer>> listMeshRenderer,
                       const OrderedMap<Ref<MeshRenderer>, bool>& dicMeshListStatus) {
  materix.clear();
  lightmapOffset.clear();
  // With no visible renderer this stays null, and `Draw` then submits nothing.
  meshfilter = nullptr;
  for (const Ref<MeshRenderer>& renderer : listMeshRenderer) {
    const bool* visible = dicMeshListStatus.Find(renderer);
    if (!renderer || !visible || !*visible) continue;
    // The first visible renderer that has a mesh filter supplies the mesh and the layer for all
    // instances.
    if (!meshfilter) meshfilter = renderer->GetComponent<MeshFilter>();
    // Both lists grow together, so entry k of each belongs to the same instance. Adding to only
    // one would give the instances each other's lightmap regions.
    materix.push_back(renderer->GetTransform().LocalToWorld());
    lightmapOffset.push_back(renderer->LightmapScaleOffset());
  }
  if (materix.empty() || !material) return;

  material->EnableKeyword("LIGHTMAP_ON");
  material->EnableKeyword("_LightmapST_ON");
  block.SetTexture("_Lightmap", lightmapTexture ? lightmapTexture : Texture2D::White());
  block.SetVectorArray("_LightmapST", lightmapOffset);
}

/// Drawing only when a camera has culled lets a change of visibility show in that very picture.
void GInstancing::OnEnable() {
  beforeCamera = Camera::PreRender().Add([this](Camera& camera) { Draw(camera); });
}

void GInstancing::Draw(Camera& camera) {
  // The exchange returns the frame served last, so the list is emptied at the first draw of a new
  // frame. A camera that renders twice in one frame is found in it the second time and gets no
  // second submission.
  if (std::exchange(servedFrame, Time::FrameCount()) != Time::FrameCount()) servedCameras.clear();
  if (!meshfilter || std::ranges::count(servedCameras, camera.InstanceId()) > 0) return;
  const int layer = meshfilter->GetGameObject().Layer();
  // Tested before the camera is noted as served, so a camera that leaves out this layer is not
  // recorded.
  if (!camera.CullingMask().Contains(layer)) return;

  servedCameras.push_back(camera.InstanceId());
  FrameDraws::DrawMeshInstanced(meshfilter->SharedMesh(), 0, material, materix, &block, layer, camera);
}

void GInstancing::Describe(TypeBuilder<GInstancing>& type) {
  type.Unnamed()
      .Field("material", &GInstancing::material)
      .Field("lightmapTexture", &GInstancing::lightmapTexture)
      .Field("meshfilter", &GInstancing::meshfilter)
      .Field("lightmapOffset", &GInstancing::lightmapOffset);
}

}  // namespace Halcyra
