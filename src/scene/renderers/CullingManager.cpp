/*
 * Tests the registered wrappers' boxes against a camera's planes and disables the renderers with
 * no box in view. The disabled ones wait in one shared list, so each CullingRenderers needs its
 * RestoreRenderers before the next.
 */
#include "scene/renderers/CullingManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "scene/renderers/HalcyraRenderer.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool IsInside(const Bounds& box, std::span<const Plane> planes) {
  return std::ranges::all_of(planes, [&](const Plane& plane) {
    const float reach = Vector3::Dot(Vector3::Abs(plane.normal), box.extents);
    // Tests the corner farthest along the normal. For the normal (1, 0, 0), distance 0 and a
    // half-width of 2, a centre at x = -1 gives 1 and passes, while -3 gives -1 and fails. A box
    // outside near the view's edge can still pass.
    return Vector3::Dot(plane.normal, box.center) + plane.distance + reach >= 0;
  });
}

}  // namespace

void CullingManager::RegisterRenderer(HalcyraRenderer& wrapper) { renderers.insert(wrapper); }

void CullingManager::UnregisterRenderer(HalcyraRenderer& wrapper) { renderers.erase(wrapper); }

void CullingManager::CullingRenderers(std::span<const Plane> planes) {
  Log::Assert(culling.empty(), "The renderers of the last culling pass were not restored");
  for (const Ref<HalcyraRenderer>& wrapper : renderers) {
    const std::vector<Bounds>* boxes = wrapper->CustomBounds().get();
    // Without boxes the renderer is left to its own bounds.
    if (!boxes || boxes->empty()) continue;
    if (std::ranges::any_of(*boxes, [&](const Bounds& box) { return IsInside(box, planes); })) continue;
    Renderer* renderer = wrapper->VellRenderer();
    // Takes only enabled renderers, so that restoring does not switch on one that was already off.
    if (renderer && renderer->Enabled()) culling.emplace_back(renderer);
  }

  // Disabling raises callbacks, which may change either list.
  for (size_t i = 0; i < culling.size(); ++i) {
    if (culling[i]) culling[i]->SetEnabled(false);
  }
}

void CullingManager::RestoreRenderers() {
  for (const Ref<Renderer>& renderer : culling) {
    // The reference is empty if the renderer has gone since the cull.
    if (renderer) renderer->SetEnabled(true);
  }
  culling.clear();
}

}  // namespace Halcyra
