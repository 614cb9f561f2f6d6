#include "ui/framework/events/UIEventBind.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void UIEventBind::RefreshEventTable() {
  if (!eventTable) eventTable = GetComponentInParent<UIEventTable>(true);
}

std::shared_ptr<Signal> UIEventBind::FindEvent(const std::string& name) const {
  return eventTable ? eventTable->GetEventSignal(name) : nullptr;
}

void UIEventBind::Fire(const std::string& name, const Values& args) const {
  if (const std::shared_ptr<Signal> signal = FindEvent(name)) signal->Invoke(args);
}

void UIEventBind::Describe(TypeBuilder<UIEventBind>& type) {
  type.Field("eventTable", &UIEventBind::eventTable)
      .Property("EventTable", &UIEventBind::EventTable)
      .Method("RefreshEventTable", &UIEventBind::RefreshEventTable)
      .Method("FindEvent", &UIEventBind::FindEvent);
}

}  // namespace Halcyra
