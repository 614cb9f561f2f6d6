/*
 * Connects a widget's bind to the named signals of an event table. The table is looked for on
 * creation, a signal only when it is first raised.
 */
#include "ui/framework/events/UIEventBind.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void UIEventBind::RefreshEventTable() {
  // A table already set stays, so calling this again changes nothing once one is found.
  if (!eventTable) eventTable = GetComponentInParent<UIEventTable>(true);
}

std::shared_ptr<Signal> UIEventBind::FindEvent(const std::string& name) const {
  return eventTable ? eventTable->GetEventSignal(name) : nullptr;
}

void UIEventBind::Raise(std::shared_ptr<Signal>& signal, const std::string& name, const Values& args) const {
  // `signal` is the caller's own field: once it is filled, `name` is no longer read, and a later
  // change of name has no effect.
  if (!signal) signal = FindEvent(name);
  // A listener may destroy this bind, so the signal is held for the call.
  if (const std::shared_ptr<Signal> held = signal) held->Invoke(args);
}

void UIEventBind::Describe(TypeBuilder<UIEventBind>& type) {
  type.Field("eventTable", &UIEventBind::eventTable)
      .Property("EventTable", &UIEventBind::EventTable)
      .Method("RefreshEventTable", &UIEventBind::RefreshEventTable)
      .Method("FindEvent", &UIEventBind::FindEvent);
}

}  // namespace Halcyra
