#include "scene/quality/QualityBudget.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void QualityBudget::SetBudget(int value) {
  budget = value;
  if (payload < budget) {
    Upgrade();
  } else {
    Downgrade(0);
  }
}

QualityBudget::Handle QualityBudget::AddPayload(int priority, int cost, const Action& enable, const Action& disable) {
  auto item = std::make_shared<PayloadHandle>();
  item->priority = priority;
  item->payload = cost;
  item->enable = enable;
  item->disable = disable;

  const bool fits = payload + cost <= budget || cost < RoomAt(priority);
  if (fits) Downgrade(cost);
  Enter(item, fits);
  return item;
}

void QualityBudget::RemovePayload(const Handle& handle) {
  if (!handle || !Leave(handle)) throw Error("The payload is not in this budget");
  // A callback often holds its own handle.
  handle->enable = nullptr;
  handle->disable = nullptr;
}

/// What is free, and what disabling all less important features would free.
int64_t QualityBudget::RoomAt(int priority) const {
  int64_t room = budget - payload;
  for (const auto& [listPriority, items] : enableTable) {
    if (listPriority >= priority) break;
    for (const Handle& item : items) room += item->payload;
  }
  return room;
}

void QualityBudget::Downgrade(int roomToLeave) {
  while (payload + roomToLeave > budget && !enableTable.empty()) {
    const Handle item = enableTable.begin()->second.front();
    Leave(item);
    Enter(item, false);
  }
}

void QualityBudget::Upgrade() {
  while (!disableTable.empty()) {
    const Handle item = disableTable.rbegin()->second.front();
    if (payload + item->payload > budget) return;
    Leave(item);
    Enter(item, true);
  }
}

void QualityBudget::Enter(const Handle& item, bool enabled) {
  item->enabled = enabled;
  TableOf(*item)[item->priority].push_back(item);
  if (enabled) payload += item->payload;
  try {
    (enabled ? item->enable : item->disable)();
  } catch (const std::exception& exception) {
    Log::Error(exception.what());
  }
}

bool QualityBudget::Leave(const Handle& item) {
  Table& table = TableOf(*item);
  const auto list = table.find(item->priority);
  if (list == table.end()) return false;
  const auto place = std::ranges::find(list->second, item);
  if (place == list->second.end()) return false;

  if (item->enabled) payload -= item->payload;
  list->second.erase(place);
  if (list->second.empty()) table.erase(list);
  return true;
}

void QualityBudget::PayloadHandle::Describe(TypeBuilder<PayloadHandle>& type) {
  type.Unnamed().Property("Priority", &PayloadHandle::Priority).Property("EnableTable", &PayloadHandle::EnableTable);
}

void QualityBudget::Describe(TypeBuilder<QualityBudget>& type) {
  type.Constructor<int>()
      .Property("Budget", &QualityBudget::Budget)
      .Property("Payload", [](const QualityBudget& self) { return static_cast<double>(self.Payload()); })
      .Method("SetBudget", &QualityBudget::SetBudget)
      .Method("AddPayload", &QualityBudget::AddPayload)
      .Method("RemovePayload", &QualityBudget::RemovePayload);
}

}  // namespace Halcyra
