/*
 * Works out a mask's clip rectangle, cut down by the running masks above it, and pushes it to the
 * registered clippables. Those before `informedCount` have `current` and the rest are waiting, so
 * setting the count to 0 makes the next `UpdateClipping` serve them again. Enabling and disabling
 * register the mask with the canvas system or remove it, then tell the behaviours below through
 * `OnCanvasChanged`.
 */
#include "engine/ui/masks/RectMask.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace Vell::UI {

RectMask* RectMask::Above(const Transform& transform) {
  for (const Transform* node = &transform; node->Parent(); node = node->Parent()) {
    // The node's own canvas is tested before its parent's mask, so a mask on the canvas's own
    // object still clips the children.
    if (const auto* canvas = node->GetComponent<Canvas>();
        canvas && canvas->OverrideSorting() && Canvas::Of(*node) == canvas)
      break;
    if (auto* mask = node->Parent()->GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled()) return mask;
  }
  return nullptr;
}

void RectMask::AddClippable(Component& clippable) {
  if (!dynamic_cast<Clippable*>(&clippable)) throw Error("{} cannot be clipped", clippable.ToString());
  if (std::ranges::find(clippables, Ref<Component>(clippable)) == clippables.end()) clippables.emplace_back(clippable);
}

void RectMask::RemoveClippable(Component& clippable) {
  const auto found = std::ranges::find(clippables, Ref<Component>(clippable));
  if (found == clippables.end()) return;
  // Erasing moves the later ones down: with 3 informed, removing the second leaves 2 informed at
  // the front.
  if (static_cast<size_t>(found - clippables.begin()) < informedCount) --informedCount;
  clippables.erase(found);
  dynamic_cast<Clippable&>(clippable).SetClipRect({}, false);
}

Rect RectMask::ClipRect() const {
  const Canvas* canvas = Canvas::Of(GetTransform());
  if (!canvas) return {};
  const RectTransform& rect = GetRectTransform();
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return {};
  const Rect own = rect.RectIn(canvas->RootCanvas().GetTransform());
  const RectMask* outer = Above(rect);
  return outer ? own.Intersection(outer->ClipRect()) : own;
}

void RectMask::UpdateClipping() {
  if (clippables.empty()) return;
  if (Assign(current, ClipRect())) informedCount = 0;
  while (informedCount < clippables.size()) {
    // The count moves on before the call, so if a clippable removes itself during it, the next one
    // is not skipped.
    auto* clippable = dynamic_cast<Clippable*>(clippables[informedCount++].Get());
    if (clippable) Guarded([&] { clippable->SetClipRect(current, true); });
  }
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const {
  return ScreenPoints::Contains(GetRectTransform(), screenPoint, camera);
}

void RectMask::OnEnable() {
  informedCount = 0;
  CanvasSystem::Instance().Add(*this);
  Broadcast(GetTransform(), &RectBehaviour::OnCanvasChanged);
}

void RectMask::OnDisable() {
  CanvasSystem::Instance().Remove(*this);
  Broadcast(GetTransform(), &RectBehaviour::OnCanvasChanged);
  for (size_t index = 0; index < clippables.size(); ++index) {
    if (auto* clippable = dynamic_cast<Clippable*>(clippables[index].Get())) clippable->SetClipRect({}, false);
  }
}

void RectMask::Describe(TypeBuilder<RectMask>& type) { type.Property("ClipRect", &RectMask::ClipRect); }

}  // namespace Vell::UI
