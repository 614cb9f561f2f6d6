/*
 * Runs the stored calls of a trigger's entries when an event of their kind arrives, and describes
 * the entries and their kinds for reflection.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void EventTrigger::Run(Kind kind) const {
  for (const Entry& entry : triggers) {
    // Entries of the same kind all run, in list order, so two entries for PointerClick both answer
    // one click.
    if (entry.event != kind) continue;
    // Only the kind reaches this method, so the calls get an empty argument and not the event's
    // position or button.
    for (const StoredCall& call : entry.calls) call.Run({});
  }
}

void EventTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
  type.Unnamed().Field("event", &Entry::event).Field("calls", &Entry::calls);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& type) {
  // Each kind needs a row here to have a name.
  RegisterEnum<Kind>({{"PointerEnter", Kind::PointerEnter},
                      {"PointerExit", Kind::PointerExit},
                      {"PointerDown", Kind::PointerDown},
                      {"PointerUp", Kind::PointerUp},
                      {"PointerClick", Kind::PointerClick},
                      {"PotentialDrag", Kind::PotentialDrag},
                      {"BeginDrag", Kind::BeginDrag},
                      {"Drag", Kind::Drag},
                      {"EndDrag", Kind::EndDrag},
                      {"Drop", Kind::Drop},
                      {"Scroll", Kind::Scroll},
                      {"Select", Kind::Select},
                      {"Deselect", Kind::Deselect},
                      {"UpdateSelected", Kind::UpdateSelected},
                      {"Move", Kind::Move},
                      {"Submit", Kind::Submit},
                      {"Cancel", Kind::Cancel}});
  RegisterType<Entry>();
  type.Field("triggers", &EventTrigger::triggers);
}

}  // namespace Vell::UI
