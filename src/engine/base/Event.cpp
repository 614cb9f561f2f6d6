#include "engine/base/Event.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"

namespace Vell {

/// An event's listeners. Removing one leaves a gap, so that a dispatch under way keeps its place.
class ListenerList {
 public:
  struct Entry {
    uint64_t id;
    std::shared_ptr<CallbackTarget> target;
  };

  Entry* Find(uint64_t id) {
    const auto entry = std::ranges::lower_bound(entries, id, {}, &Entry::id);
    return entry != entries.end() && entry->id == id && entry->target ? &*entry : nullptr;
  }

  Entry* FindLast(const CallbackTarget* target) {
    if (!target) return nullptr;
    for (size_t i = entries.size(); i-- > 0;) {
      if (entries[i].target && entries[i].target->IsSameAs(*target)) return &entries[i];
    }
    return nullptr;
  }

  bool Remove(Entry* entry) {
    if (!entry) return false;
    // What the listener captured may use this list as it goes, so it goes last.
    const std::shared_ptr<CallbackTarget> removed = std::move(entry->target);
    --count;
    CloseGaps();
    return true;
  }

  void CloseGaps() {
    if (dispatches > 0 || entries.size() <= 2 * count) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.target; });
  }

  /// The first listener in [from, end), or `end`.
  size_t Next(size_t from, size_t end) const {
    while (from < end && !entries[from].target) ++from;
    return from;
  }

  std::vector<Entry> entries;
  uint64_t lastId = 0;
  size_t count = 0;
  int dispatches = 0;
};

bool Listener::IsListening() const {
  const auto listeners = list.lock();
  return listeners && listeners->Find(id);
}

bool Listener::Remove() {
  const auto listeners = list.lock();
  return listeners && listeners->Remove(listeners->Find(id));
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) std::exchange(listener, std::exchange(other.listener, {})).Remove();
  return *this;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
  if (this == &other) return *this;
  Clear();
  list = std::move(other.list);
  return *this;
}

int EventBase::Count() const { return list ? static_cast<int>(list->count) : 0; }

void EventBase::Clear() {
  if (!list) return;
  std::vector<std::shared_ptr<CallbackTarget>> removed;
  for (ListenerList::Entry& entry : list->entries) removed.push_back(std::move(entry.target));
  list->count = 0;
  list->CloseGaps();
}

Listener EventBase::AddTarget(std::shared_ptr<CallbackTarget> target) {
  if (!target) return {};
  if (!list) list = std::make_shared<ListenerList>();
  list->entries.push_back({++list->lastId, std::move(target)});
  ++list->count;
  return {list, list->lastId};
}

bool EventBase::RemoveTarget(const CallbackTarget* target) {
  const auto listeners = list;
  return listeners && listeners->Remove(listeners->FindLast(target));
}

bool EventBase::HasTarget(const CallbackTarget* target) const { return list && list->FindLast(target); }

void EventBase::Dispatch(FunctionRef<void(CallbackTarget&)> call, LateListeners late) const {
  if (!list || list->count == 0) return;
  const auto listeners = list;
  ++listeners->dispatches;
  const ScopeExit leave([&] {
    --listeners->dispatches;
    listeners->CloseGaps();
  });

  size_t end = listeners->entries.size();
  for (size_t i = listeners->Next(0, end); i < end; i = listeners->Next(i + 1, end)) {
    const bool othersJoin = late == LateListeners::Join && listeners->Next(i + 1, end) < end;
    const std::shared_ptr<CallbackTarget> running = listeners->entries[i].target;
    // A function of a retired Lua state will never run again.
    running->IsAlive() ? call(*running) : static_cast<void>(listeners->Remove(&listeners->entries[i]));
    if (othersJoin) end = listeners->entries.size();
  }
}

void EventBase::DispatchGuarded(FunctionRef<void(CallbackTarget&)> call) const {
  Dispatch([&](CallbackTarget& target) { Guarded([&] { call(target); }); }, LateListeners::Wait);
}

}  // namespace Vell
