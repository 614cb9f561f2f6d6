/*
 * Keeps the state of one finger or mouse button and sends its events to the objects concerned.
 * Within a frame MoveTo comes first, since the other steps work from the position, delta and hit
 * that it stores. Press chooses the objects for the click, the press and the drag; Drag and
 * Release then work with those, wherever the pointer has gone, until Release ends the press.
 */
#include "engine/ui/events/Pointer.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/Dispatch.h"
#include "engine/ui/events/EventSystem.h"

namespace Vell::UI {
namespace {

constexpr float DoubleClickSeconds = 0.3f;
constexpr float DoubleClickPixels = 30;

}  // namespace

Pointer::Pointer(int id, PointerButton button) {
  data.pointerId = id;
  data.button = button;
}

void Pointer::MoveTo(Vector2 position, const RaycastResult& hit) {
  // The first placement has no earlier position, so its delta is zero rather than the distance
  // from (0, 0).
  data.delta = std::exchange(placed, true) ? position - data.position : Vector2();
  data.position = position;
  data.currentRaycast = hit;
}

void Pointer::Hover(GameObject* target) {
  if (data.pointerEnter == target && (target || hovered.empty())) return;
  const Ref<GameObject> reached = target;
  const auto holdsTarget = [&](const Ref<GameObject>& object) {
    return object && reached && reached->GetTransform().IsChildOf(object->GetTransform());
  };
  for (size_t index = hovered.size(); index-- > 0;) {
    if (holdsTarget(hovered[index])) continue;
    Send(hovered[index].Get(), &PointerExitHandler::OnPointerExit, data);
    hovered.erase(hovered.begin() + static_cast<ptrdiff_t>(index));
  }
  data.pointerEnter = reached;
  const auto known = std::ssize(hovered);
  for (Transform* node = reached ? &reached->GetTransform() : nullptr; node; node = node->Parent()) {
    const Ref<GameObject> object = node->GetGameObject();
    if (std::ranges::find(hovered, object) != hovered.end()) continue;
    // Inserting at the same index while walking up puts parents before children: from [root],
    // entering an icon inside a button gives [root, icon], then [root, button, icon]. The exit
    // loop runs backwards, so children leave before their parents.
    hovered.insert(hovered.begin() + known, object);
    Send(object.Get(), &PointerEnterHandler::OnPointerEnter, data);
  }
}

void Pointer::Press() {
  const Ref<GameObject> over = data.currentRaycast.gameObject;
  data.eligibleForClick = true;
  data.useDragThreshold = true;
  data.dragging = false;
  // Drag returns at a zero delta, so the movement that led up to the press does not start a drag.
  data.delta = {};
  const float fromLastPress = Vector2::Distance(std::exchange(data.pressPosition, data.position), data.position);
  data.pressRaycast = data.currentRaycast;

  const Ref<GameObject> clicked = FindHandler<PointerClickHandler>(over.Get());
  const bool repeats = clicked == clickTarget && fromLastPress < DoubleClickPixels &&
                       Time::UnscaledTime() - data.clickTime < DoubleClickSeconds;
  // A press 0.2 seconds after the last one and 5 pixels away counts as 2, and another such press
  // as 3; after 0.4 seconds the count is 1 again.
  data.clickCount = repeats ? data.clickCount + 1 : 1;
  data.clickTime = Time::UnscaledTime();
  clickTarget = clicked;

  // Done before the press is sent, so that a selection made by a press handler stands.
  if (EventSystem::Selected() != FindHandler<SelectHandler>(over.Get())) EventSystem::SetSelected({});
  const Ref<GameObject> pressed = SendUpwards(over.Get(), &PointerDownHandler::OnPointerDown, data);
  data.pointerPress = pressed.IsSet() ? pressed : clicked;
  data.pointerDrag = FindHandler<DragHandler>(over.Get());
  Send(data.pointerDrag.Get(), &PotentialDragHandler::OnPotentialDrag, data);
}

void Pointer::Drag(float threshold) {
  if (!data.pointerDrag || data.delta == Vector2::Zero) return;
  if (!data.dragging) {
    if (data.useDragThreshold && Vector2::Distance(data.position, data.pressPosition) < threshold) return;
    BeginDrag();
  }
  Send(data.pointerDrag.Get(), &DragHandler::OnDrag, data);
}

void Pointer::BeginDrag() {
  Send(data.pointerDrag.Get(), &BeginDragHandler::OnBeginDrag, data);
  data.dragging = true;
  if (data.pointerPress == data.pointerDrag) return;
  // The drag takes the pointer from what was pressed: scrolling a list clicks none of its buttons.
  Send(data.pointerPress.Get(), &PointerUpHandler::OnPointerUp, data);
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
}

void Pointer::Release(bool cancelled) {
  // A cancelled press counts as over nothing: no click target can match, and no object gets the
  // drop.
  const Ref<GameObject> over = cancelled ? nullptr : data.currentRaycast.gameObject;
  Send(data.pointerPress.Get(), &PointerUpHandler::OnPointerUp, data);
  // An object that took both the press and the drag stays eligible, so a release over it clicks
  // instead of dropping, and its drag still ends below.
  if (data.eligibleForClick && clickTarget && clickTarget == FindHandler<PointerClickHandler>(over.Get())) {
    Send(clickTarget.Get(), &PointerClickHandler::OnPointerClick, data);
  } else if (data.dragging) {
    SendUpwards(over.Get(), &DropHandler::OnDrop, data);
  }
  if (data.dragging) Send(data.pointerDrag.Get(), &EndDragHandler::OnEndDrag, data);
  data.eligibleForClick = false;
  data.dragging = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
}

void Pointer::Scroll(Vector2 notches) {
  data.scrollDelta = notches;
  if (notches != Vector2::Zero) SendUpwards(data.currentRaycast.gameObject.Get(), &ScrollHandler::OnScroll, data);
}

}  // namespace Vell::UI
