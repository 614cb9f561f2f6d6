/*
 * Keeps one signal for each declared event name and hands them out for raising, listening and
 * clearing. The map is built on first use, and the lookups reach it through `EventTable`, so none
 * of them depends on another having been called first.
 */
#include "ui/framework/events/UIEventTable.h"

#include "core/logging/LogSystem.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("UIEventTable");

}  // namespace

const UIEventTable::Signals& UIEventTable::EventTable() {
  if (!eventTable) {
    eventTable.emplace();
    // A name declared twice gets one signal, as `emplace` keeps the first entry.
    for (const std::string& name : events) eventTable->emplace(name, std::make_shared<Signal>());
  }
  return *eventTable;
}

std::shared_ptr<Signal> UIEventTable::GetEventSignal(const std::string& eventName) {
  const auto entry = EventTable().find(eventName);
  // The call above has filled the optional, which `eventTable->end()` needs. An empty name gives
  // null even if it is declared.
  return eventName.empty() || entry == eventTable->end() ? nullptr : entry->second;
}

std::shared_ptr<SignalHandle> UIEventTable::ListenEvent(const std::string& eventName, const SignalDelegate& callback) {
  if (const auto signal = GetEventSignal(eventName)) return signal->Add(callback);
  logger.LogWarning("{0} is trying to listen event {1}, but it does not existed.", Name(), eventName);
  // The caller gets a handle here too, tied to no event, rather than null.
  return std::make_shared<SignalHandle>(std::weak_ptr<EventBase>(), Listener());
}

void UIEventTable::ClearEvent(const std::string& eventName) {
  if (const auto signal = GetEventSignal(eventName)) return signal->Clear();
  logger.LogWarning("{0} is trying to clear event {1}, but it does not existed.", Name(), eventName);
}

void UIEventTable::ClearAllEvents() {
  // The signals themselves stay in the map, so a bind that has kept one still raises the same
  // signal that scripts listen to.
  for (const auto& [name, signal] : EventTable()) signal->Clear();
}

void UIEventTable::Describe(TypeBuilder<UIEventTable>& type) {
  type.Field("events", &UIEventTable::events)
      .Property("EventTable", &UIEventTable::EventTable)
      .Method("GetEventSignal", &UIEventTable::GetEventSignal)
      .Method("ListenEvent", &UIEventTable::ListenEvent)
      .Method("ClearEvent", &UIEventTable::ClearEvent)
      .Method("ClearAllEvents", &UIEventTable::ClearAllEvents);
}

}  // namespace Halcyra
