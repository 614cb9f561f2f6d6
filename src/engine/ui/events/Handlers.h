#pragma once

#include "engine/ui/events/EventData.h"

// A component receives the events of the interfaces that it derives from, while it is active and enabled.

namespace Vell::UI {

/// The pointer came over the object or over something below it.
struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

/// The pointer is no longer over the object or anything below it.
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

/// A press on the object, or below it where nothing nearer handles it.
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// The end of a press that the object handled, wherever the pointer now is.
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// A press and its release on the same object, without a drag of another object in between.
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// A press that may become a drag of the object.
struct PotentialDragHandler {
  virtual ~PotentialDragHandler() = default;
  virtual void OnPotentialDrag(PointerEventData& event) = 0;
};

/// The pressed pointer has moved far enough. It comes only to objects that have a `DragHandler`.
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// The dragging pointer has moved.
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

/// The dragging pointer was released.
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// A drag was released over the object; it comes before the end of the drag.
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& event) = 0;
};

/// The wheel turned over the object.
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

/// The object became the selected one.
struct SelectHandler {
  virtual ~SelectHandler() = default;
  virtual void OnSelect(EventData& event) = 0;
};

/// The object is no longer the selected one.
struct DeselectHandler {
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect(EventData& event) = 0;
};

/// Every frame while the object is selected.
struct UpdateSelectedHandler {
  virtual ~UpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(EventData& event) = 0;
};

/// An arrow key went down while the object is selected.
struct MoveHandler {
  virtual ~MoveHandler() = default;
  virtual void OnMove(AxisEventData& event) = 0;
};

/// Return went down while the object is selected.
struct SubmitHandler {
  virtual ~SubmitHandler() = default;
  virtual void OnSubmit(EventData& event) = 0;
};

/// Escape went down while the object is selected.
struct CancelHandler {
  virtual ~CancelHandler() = default;
  virtual void OnCancel(EventData& event) = 0;
};

/// Decides where the graphics on its object and below it can be hit.
struct RaycastFilter {
  virtual ~RaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) const = 0;
};

}  // namespace Vell::UI
