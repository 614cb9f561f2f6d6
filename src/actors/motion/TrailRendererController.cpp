/*
 * Collects the child trails on the first enable and restarts the same list on later ones, while
 * disabling switches them off but keeps the list. A refresh compares each trail's position with
 * the one stored by the refresh before it, clears the trail after a large move and stores the new
 * position.
 */
#include "actors/motion/TrailRendererController.h"

#include "engine/object/Transform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Compared with a squared distance: a move of (3, 0, 3) gives 18 and clears the trail, while (3,
// 0, 2) gives 13 and keeps it.
constexpr float jumpSquared = 16;  ///< A move of 4 units or more between refreshes is a jump.

void Restart(TrailRenderer& trail) {
  trail.SetEnabled(true);
  trail.Clear();
}

}  // namespace

void TrailRendererController::OnEnable() {
  // A flag rather than an empty-list check, since the list may also be empty because no trails
  // exist or all were dropped.
  if (!collected) {
    collected = true;
    for (TrailRenderer* trail : GetComponentsInChildren<TrailRenderer>()) {
      trailRendererList.push_back({trail, Vector3::Zero});
      Restart(*trail);
    }
    return;
  }
  for (TrailRendererItem& item : trailRendererList) {
    if (TrailRenderer* trail = item.renderer.Get()) Restart(*trail);
    // The next refresh therefore measures from the origin, and clears again any trail that is 4
    // units or more from it.
    item.lastPosition = Vector3::Zero;
  }
}

void TrailRendererController::OnDisable() {
  for (const TrailRendererItem& item : trailRendererList) {
    if (TrailRenderer* trail = item.renderer.Get()) trail->SetEnabled(false);
  }
}

void TrailRendererController::RefreshTrailRender() {
  // Runs backwards so that erasing an entry doesn't shift those still to be visited.
  for (size_t i = trailRendererList.size(); i-- > 0;) {
    TrailRendererItem& item = trailRendererList[i];
    TrailRenderer* trail = item.renderer.Get();
    if (!trail) {
      trailRendererList.erase(trailRendererList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const Vector3 position = trail->GetTransform().Position();
    if ((position - item.lastPosition).SqrMagnitude() >= jumpSquared) trail->Clear();
    item.lastPosition = position;
  }
}

void TrailRendererController::TrailRendererItem::Describe(TypeBuilder<TrailRendererItem>& type) {
  type.PublicField("renderer", &TrailRendererItem::renderer)
      .PublicField("lastPosition", &TrailRendererItem::lastPosition);
}

void TrailRendererController::Describe(TypeBuilder<TrailRendererController>& type) {
  type.Field("trailRendererList", &TrailRendererController::trailRendererList)
      .Property("trailRendererList", &TrailRendererController::Items)
      .Method("RefreshTrailRender", &TrailRendererController::RefreshTrailRender);
}

}  // namespace Halcyra
