/*
 * Names the members of the pointer, axis and raycast data for reflection, and finds the two
 * cameras of a pointer event. Each Describe fills the builder that it is handed, after registering
 * the enum that its type uses, if there is one. The cameras have no fields of their own in the
 * event: they come from the raycast results that Pointer stores as it moves and presses.
 */
#include "engine/ui/events/EventData.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Vell::UI {

// The press keeps its own raycast, so this camera stays the same while a drag crosses other
// canvases. It is null for an overlay, or when the press hit nothing.
Camera* PointerEventData::PressCamera() const { return pressRaycast.camera.Get(); }

// Follows each MoveTo, so it can change in the middle of a drag.
Camera* PointerEventData::EnterCamera() const { return currentRaycast.camera.Get(); }

void RaycastResult::Describe(TypeBuilder<RaycastResult>& type) {
  type.Property("GameObject", &RaycastResult::gameObject)
      .Property("Camera", &RaycastResult::camera)
      .Property("WorldPosition", &RaycastResult::worldPosition)
      .Property("SortingOrder", &RaycastResult::sortingOrder);
}

void EventData::Describe(TypeBuilder<EventData>& type) { type.Constructor<>().Property("Used", &EventData::used); }

void AxisEventData::Describe(TypeBuilder<AxisEventData>& type) {
  // A value added to the enum needs its own row here to have a name.
  RegisterEnum<MoveDirection>({{"Left", MoveDirection::Left},
                               {"Up", MoveDirection::Up},
                               {"Right", MoveDirection::Right},
                               {"Down", MoveDirection::Down},
                               {"None", MoveDirection::None}});
  type.Constructor<>();
  type.Property("Direction", &AxisEventData::direction).Property("MoveVector", &AxisEventData::moveVector);
}

void PointerEventData::Describe(TypeBuilder<PointerEventData>& type) {
  RegisterEnum<PointerButton>(
      {{"Left", PointerButton::Left}, {"Right", PointerButton::Right}, {"Middle", PointerButton::Middle}});
  type.Constructor<>();
  // The two cameras are registered as getters without setters, since they are worked out from the
  // raycasts.
  type.Property("PointerId", &PointerEventData::pointerId)
      .Property("Button", &PointerEventData::button)
      .Property("Position", &PointerEventData::position)
      .Property("Delta", &PointerEventData::delta)
      .Property("PressPosition", &PointerEventData::pressPosition)
      .Property("ScrollDelta", &PointerEventData::scrollDelta)
      .Property("ClickCount", &PointerEventData::clickCount)
      .Property("ClickTime", &PointerEventData::clickTime)
      .Property("EligibleForClick", &PointerEventData::eligibleForClick)
      .Property("Dragging", &PointerEventData::dragging)
      .Property("CurrentRaycast", &PointerEventData::currentRaycast)
      .Property("PressRaycast", &PointerEventData::pressRaycast)
      .Property("PointerEnter", &PointerEventData::pointerEnter)
      .Property("PointerPress", &PointerEventData::pointerPress)
      .Property("PointerDrag", &PointerEventData::pointerDrag)
      .Property("PressCamera", &PointerEventData::PressCamera)
      .Property("EnterCamera", &PointerEventData::EnterCamera);
}

}  // namespace Vell::UI
