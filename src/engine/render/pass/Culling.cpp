/*
 * Works out which renderers a camera sees and then acts on that list in separate steps. Cull fills
 * `visible`, and Announce and AddDraws walk it, so Cull has to run first.
 */
#include "engine/render/pass/Culling.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityGroup.h"
#include "engine/render/pass/RenderScene.h"

namespace Vell {
namespace {

/// How far in front of the camera a box begins.
float NearestDepth(const CameraView& view, const Bounds& bounds) {
  // The second term is the box's half size along the view direction: with a center 10 ahead and
  // extents of 1, looking straight along z, the box begins at 9.
  return Vector3::Dot(bounds.center - view.position, view.forward) -
         Vector3::Dot(bounds.extents, Vector3::Abs(view.forward));
}

}  // namespace

void Culling::Cull(RenderScene& scene, const CameraView& view) {
  // Copied, so that the loop is not disturbed if an update changes the scene's own list.
  groups = scene.visibilityGroups;
  for (VisibilityGroup* group : groups) {
    if (!group->IsDestroyed() && group->TargetCamera() == view.camera) group->Update(view.frustum);
  }
  FindRenderers(scene, view);
}

void Culling::FindRenderers(RenderScene& scene, const CameraView& view) {
  // A renderer is hidden only if its mark equals this number, so marks from earlier cullings lapse
  // without a reset.
  const uint64_t culling = scene.NextCulling();
  for (const LodGroup* group : scene.lodGroups) group->HideOtherLevels(view, culling);

  const auto& cullDistances = view.camera->LayerCullDistances();
  visible.clear();
  for (Renderer* renderer : scene.Renderers()) {
    const int layer = renderer->GetGameObject().Layer();
    if (!view.layers.Contains(layer) || renderer->hiddenInCulling == culling) continue;
    const Bounds bounds = renderer->CullingBounds();
    if (!view.frustum.Intersects(bounds)) continue;
    // A distance of 0 sets no limit. With 50, a box that begins at 49 stays, even if its center
    // lies beyond.
    if (cullDistances[layer] > 0 && NearestDepth(view, bounds) > cullDistances[layer]) continue;
    visible.push_back(renderer);
  }
}

void Culling::Announce() const {
  for (Renderer* renderer : visible) {
    if (!renderer->IsActiveAndEnabled()) continue;
    renderer->seenThisFrame = true;
    renderer->SetVisible(true);
    const GameObject& object = renderer->GetGameObject();
    if (object.AnyOverrides(Hook::WillRenderObject))
      object.Raise(Hook::WillRenderObject, &Component::OnWillRenderObject);
  }
}

void Culling::AddDraws(DrawList& list) const {
  for (Renderer* renderer : visible) {
    // Guarded one by one, so a renderer that fails does not cost the others their draws.
    if (renderer->IsActiveAndEnabled()) Guarded([&] { renderer->AddDraws(list); });
  }
}

}  // namespace Vell
