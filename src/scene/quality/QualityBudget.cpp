/*
 * Sorts features into an enabled and a disabled table by priority and keeps a running total of the
 * enabled costs. A new feature enters one table at once, and a change of limit moves features
 * between them, one at a time. Each move is a `Leave` followed by an `Enter`, whose callback runs
 * last and may change the tables, so the loops look up the first entry afresh on each turn.
 */
#include "scene/quality/QualityBudget.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Takes an item out of the list of its priority, and the list out of the table once it is empty.
template <class Table>
bool TakeOut(Table& table, int priority, const std::shared_ptr<QualityBudget::PayloadItem>& item) {
  const auto list = table.find(priority);
  if (list == table.end()) return false;
  auto& items = list->second.items;
  const auto place = std::ranges::find(items, item);
  if (place == items.end()) return false;
  list->second.Payload -= item->Payload;
  items.erase(place);
  // `Downgrade` and `Upgrade` take the first list's front item unchecked, so an empty list must
  // not stay.
  if (items.empty()) table.erase(list);
  return true;
}

template <class Table>
void Append(Table& table, int priority, const std::shared_ptr<QualityBudget::PayloadItem>& item) {
  QualityBudget::PayloadList& list = table[priority];
  list.items.push_back(item);
  list.Payload += item->Payload;
}

}  // namespace

void QualityBudget::SetBudget(int value) {
  budget = value;
  if (payload < budget) {
    Upgrade();
  } else {
    Downgrade(0);
  }
}

QualityBudget::Handle QualityBudget::AddPayload(int priority, int cost, const Action& enable, const Action& disable) {
  auto item = std::make_shared<PayloadItem>(PayloadItem{.Payload = cost, .Enable = enable, .Disable = disable});
  auto handle = std::make_shared<PayloadHandle>();
  handle->priority = priority;
  handle->node = item;
  // Item and handle refer to each other weakly: the table owns the item, the caller the handle. A
  // dropped handle leaves its feature in the budget.
  item->Handle = handle;

  // With a limit of 100 and 90 in use, 30 of it at lower priorities, the room is 40: a cost of 35
  // fits after disabling some of those, while a cost of 40 enters disabled.
  const bool fits = payload + cost <= budget || cost < RoomAt(priority);
  if (fits) Downgrade(cost);
  Enter(item, priority, fits);
  return handle;
}

void QualityBudget::RemovePayload(const Handle& handle) {
  const std::shared_ptr<PayloadItem> item = handle ? handle->node.lock() : nullptr;
  // The handle's flag picks the table to search, so it has to match where the item is.
  if (!item || !Leave(item, handle->priority, handle->enableTable)) {
    throw Error("The payload is not in this budget");
  }
  // A second removal then finds no item and throws.
  handle->node.reset();
  // A callback often holds its own handle.
  item->Enable = nullptr;
  item->Disable = nullptr;
}

/// What is free, and what disabling all less important features would free.
int64_t QualityBudget::RoomAt(int priority) const {
  int64_t room = budget - payload;
  for (const auto& [listPriority, list] : enableTable) {
    // The table runs from the lowest priority up, so the first one that is not lower ends the sum;
    // equals are not displaced.
    if (listPriority >= priority) break;
    room += list.Payload;
  }
  return room;
}

void QualityBudget::Downgrade(int roomToLeave) {
  while (payload + roomToLeave > budget && !enableTable.empty()) {
    const auto& [priority, list] = *enableTable.begin();
    // The copies of item and priority outlive the list, which `Leave` may erase.
    const std::shared_ptr<PayloadItem> item = list.items.front();
    const int itemPriority = priority;
    Leave(item, itemPriority, true);
    Enter(item, itemPriority, false);
  }
}

void QualityBudget::Upgrade() {
  while (!disableTable.empty()) {
    const auto& [priority, list] = *disableTable.begin();
    const std::shared_ptr<PayloadItem> item = list.items.front();
    // Stops even if a cheaper feature further on would fit: with 40 free, a waiting cost of 50
    // holds back a less important 10.
    if (payload + item->Payload > budget) return;
    const int itemPriority = priority;
    Leave(item, itemPriority, false);
    Enter(item, itemPriority, true);
  }
}

void QualityBudget::Enter(const std::shared_ptr<PayloadItem>& item, int priority, bool enabled) {
  if (enabled) {
    Append(enableTable, priority, item);
    payload += item->Payload;
  } else {
    Append(disableTable, priority, item);
  }
  if (const Handle handle = item->Handle.lock()) handle->enableTable = enabled;
  // Taken out first: the callback may remove the feature, and with it the callbacks.
  const Action callback = enabled ? item->Enable : item->Disable;
  try {
    callback();
  } catch (const std::exception& exception) {
    Log::Error(exception.what());
  }
}

bool QualityBudget::Leave(const std::shared_ptr<PayloadItem>& item, int priority, bool enabled) {
  if (!enabled) return TakeOut(disableTable, priority, item);
  if (!TakeOut(enableTable, priority, item)) return false;
  // Only enabled features count in the total, so this mirrors the addition in `Enter`.
  payload -= item->Payload;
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
