#pragma once

#include "engine/base/Event.h"
#include "engine/ui/events/EventTrigger.h"

namespace Halcyra {

/// Turns every pointer, drag and selection callback of its object into an event that scripts listen to. The calls
/// that its template lists are not made for these.
class EventTriggerListener final : public Vell::UI::EventTrigger {
 public:
  using PointerEventDelegate = Vell::Event<Vell::UI::PointerEventData&>;
  using BaseEventDelegate = Vell::Event<Vell::UI::EventData&>;
  using AxisEventDelegate = Vell::Event<Vell::UI::AxisEventData&>;

  static void Describe(Vell::TypeBuilder<EventTriggerListener>& type);

  void OnBeginDrag(Vell::UI::PointerEventData& event) override { BeginDragEvent.Invoke(event); }
  void OnCancel(Vell::UI::EventData& event) override { CancelEvent.Invoke(event); }
  void OnDrag(Vell::UI::PointerEventData& event) override { DragEvent.Invoke(event); }
  void OnDrop(Vell::UI::PointerEventData& event) override { DropEvent.Invoke(event); }
  void OnEndDrag(Vell::UI::PointerEventData& event) override { EndDragEvent.Invoke(event); }
  void OnPointerClick(Vell::UI::PointerEventData& event) override { PointerClickEvent.Invoke(event); }
  void OnPointerDown(Vell::UI::PointerEventData& event) override { PointerDownEvent.Invoke(event); }
  void OnPointerEnter(Vell::UI::PointerEventData& event) override { PointerEnterEvent.Invoke(event); }
  void OnPointerExit(Vell::UI::PointerEventData& event) override { PointerExitEvent.Invoke(event); }
  void OnPointerUp(Vell::UI::PointerEventData& event) override { PointerUpEvent.Invoke(event); }
  void OnSelect(Vell::UI::EventData& event) override { SelectEvent.Invoke(event); }
  void OnDeselect(Vell::UI::EventData& event) override { DeselectEvent.Invoke(event); }
  void OnUpdateSelected(Vell::UI::EventData& event) override { UpdateSelectedEvent.Invoke(event); }
  void OnMove(Vell::UI::AxisEventData& event) override { MoveEvent.Invoke(event); }

  PointerEventDelegate BeginDragEvent;  ///< Raised with the pointer's data when a drag starts on the object.
  BaseEventDelegate CancelEvent;        ///< Raised when the cancel input comes while the object is selected.
  /// Raised with the pointer's data each time a drag that started on the object moves.
  PointerEventDelegate DragEvent;
  PointerEventDelegate DropEvent;     ///< Raised with the pointer's data when a drag ends over the object.
  PointerEventDelegate EndDragEvent;  ///< Raised with the pointer's data when a drag that started on the object ends.
  /// Raised with the pointer's data when a press and release both fall on the object.
  PointerEventDelegate PointerClickEvent;
  PointerEventDelegate PointerDownEvent;   ///< Raised with the pointer's data when a pointer is pressed on the object.
  PointerEventDelegate PointerEnterEvent;  ///< Raised with the pointer's data when a pointer comes over the object.
  PointerEventDelegate PointerExitEvent;   ///< Raised with the pointer's data when a pointer leaves the object.
  /// Raised with the pointer's data when a pointer pressed on the object is released, wherever it is.
  PointerEventDelegate PointerUpEvent;
  BaseEventDelegate SelectEvent;          ///< Raised when the object becomes the selected one.
  BaseEventDelegate DeselectEvent;        ///< Raised when the object stops being the selected one.
  BaseEventDelegate UpdateSelectedEvent;  ///< Raised every frame while the object is the selected one.
  /// Raised with the direction when an arrow key or stick moves while the object is selected.
  AxisEventDelegate MoveEvent;
};

}  // namespace Halcyra
