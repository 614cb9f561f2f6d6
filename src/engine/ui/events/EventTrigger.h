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
  /// The event that an entry answers, by the handler that receives it.
  enum class Kind {
    PointerEnter,    ///< A pointer came over the object.
    PointerExit,     ///< A pointer left the object.
    PointerDown,     ///< A press began on the object.
    PointerUp,       ///< A press that began on the object ended.
    PointerClick,    ///< A press began and ended on the object.
    PotentialDrag,   ///< A press began that may become a drag of the object.
    BeginDrag,       ///< A press on the object moved far enough to be a drag.
    Drag,            ///< A drag of the object moved.
    EndDrag,         ///< A drag of the object ended.
    Drop,            ///< A drag ended over the object.
    Scroll,          ///< The wheel turned over the object.
    Select,          ///< The object became the selected one.
    Deselect,        ///< The object stopped being the selected one.
    UpdateSelected,  ///< Every frame while the object is selected.
    Move,            ///< A direction was pressed while the object is selected.
    Submit,          ///< The submit button was pressed while the object is selected.
    Cancel,          ///< The cancel button was pressed while the object is selected.
  };

  /// What is called on one kind of event.
  struct Entry {
    static void Describe(TypeBuilder<Entry>& type);

    Kind event = Kind::PointerClick;  ///< The event that it answers.
    std::vector<StoredCall> calls;    ///< The members that it calls, in order.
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

  std::vector<Entry> triggers;  ///< What it calls, each on its kind of event.
};

}  // namespace Vell::UI
