#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/events/StoredCall.h"

namespace Vell::UI {

/// Receives every UI event, and makes the calls that its template lists for each. A derived class overrides those it
/// wants.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler,
                     public MoveHandler,
                     public SubmitHandler,
                     public CancelHandler {
 public:
  enum class Kind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    UpdateSelected,
    Move,
    Submit,
    Cancel
  };

  /// What is called on one kind of event.
  struct Entry {
    static void Describe(TypeBuilder<Entry>& type);

    Kind event = Kind::PointerClick;
    std::vector<StoredCall> calls;
  };

  static void Describe(TypeBuilder<EventTrigger>& type);

  void OnPointerEnter(PointerEventData&) override { Run(Kind::PointerEnter); }
  void OnPointerExit(PointerEventData&) override { Run(Kind::PointerExit); }
  void OnPointerDown(PointerEventData&) override { Run(Kind::PointerDown); }
  void OnPointerUp(PointerEventData&) override { Run(Kind::PointerUp); }
  void OnPointerClick(PointerEventData&) override { Run(Kind::PointerClick); }
  void OnPotentialDrag(PointerEventData&) override { Run(Kind::PotentialDrag); }
  void OnBeginDrag(PointerEventData&) override { Run(Kind::BeginDrag); }
  void OnDrag(PointerEventData&) override { Run(Kind::Drag); }
  void OnEndDrag(PointerEventData&) override { Run(Kind::EndDrag); }
  void OnDrop(PointerEventData&) override { Run(Kind::Drop); }
  void OnScroll(PointerEventData&) override { Run(Kind::Scroll); }
  void OnSelect(EventData&) override { Run(Kind::Select); }
  void OnDeselect(EventData&) override { Run(Kind::Deselect); }
  void OnUpdateSelected(EventData&) override { Run(Kind::UpdateSelected); }
  void OnMove(AxisEventData&) override { Run(Kind::Move); }
  void OnSubmit(EventData&) override { Run(Kind::Submit); }
  void OnCancel(EventData&) override { Run(Kind::Cancel); }

 private:
  void Run(Kind kind) const;

  std::vector<Entry> triggers;
};

}  // namespace Vell::UI
