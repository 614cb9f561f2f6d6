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

  /// A dispatch under way, linked from the innermost out. It keeps what it runs alive until the call returns, and the
  /// list itself until it ends, so that a dispatch pays for no reference counts.
  struct ActiveDispatch {
    ActiveDispatch* outer = nullptr;
    const CallbackTarget* running = nullptr;
    std::shared_ptr<CallbackTarget> removedWhileRunning;
    std::shared_ptr<ListenerList> kept;  ///< The list, once its event is cleared, which may be on its way out.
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
    const std::shared_ptr<CallbackTarget> removed = Retire(std::move(entry->target));
    --count;
    CloseGaps();
    return true;
  }

  /// Gives a target back to be let go, unless a dispatch is running it: then the outermost such dispatch keeps it
  /// until the call returns, and this gives nothing.
  std::shared_ptr<CallbackTarget> Retire(std::shared_ptr<CallbackTarget> target) {
    ActiveDispatch* keeper = nullptr;
    for (ActiveDispatch* dispatch = innermost; dispatch; dispatch = dispatch->outer) {
      if (dispatch->running == target.get()) keeper = dispatch;
    }
    if (!keeper) return target;
    keeper->removedWhileRunning = std::move(target);
    return nullptr;
  }

  /// Has the outermost dispatch under way, if any, keep the list until it ends.
  void KeepForDispatch(const std::shared_ptr<ListenerList>& self) {
    if (!innermost) return;
    ActiveDispatch* outermost = innermost;
    while (outermost->outer) outermost = outermost->outer;
    outermost->kept = self;
  }

  bool HasGaps() const { return entries.size() != count; }

  void CloseGaps() {
    if (innermost || entries.size() <= 2 * count) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.target; });
  }

  /// The rest of ending a dispatch, once it is no longer the innermost: what it still keeps goes.
  [[gnu::noinline]] void Leave(ActiveDispatch& dispatch) {
    dispatch.running = nullptr;
    dispatch.removedWhileRunning.reset();
    CloseGaps();
    const std::shared_ptr<ListenerList> kept = std::move(dispatch.kept);
  }

  /// The first listener in [from, end), or `end`.
  size_t Next(size_t from, size_t end) const {
    while (from < end && !entries[from].target) ++from;
    return from;
  }

  std::vector<Entry> entries;
  uint64_t lastId = 0;
  size_t count = 0;
  ActiveDispatch* innermost = nullptr;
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
  // Destroying or replacing an event clears it first, and a dispatch under way still needs its list.
  list->KeepForDispatch(list);
  std::vector<std::shared_ptr<CallbackTarget>> removed;
  for (ListenerList::Entry& entry : list->entries) removed.push_back(list->Retire(std::move(entry.target)));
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
  ListenerList* const listeners = list.get();
  if (!listeners || listeners->count == 0) return;
  ListenerList::ActiveDispatch dispatch{.outer = listeners->innermost};
  listeners->innermost = &dispatch;
  const ScopeExit leave([&] {
    listeners->innermost = dispatch.outer;
    // What a listener removed, cleared or destroyed while it ran is let go here, the list itself last.
    if (dispatch.running || dispatch.kept || listeners->HasGaps()) [[unlikely]]
      listeners->Leave(dispatch);
  });

  size_t end = listeners->entries.size();
  for (size_t i = 0; i < end; ++i) {
    CallbackTarget* const running = listeners->entries[i].target.get();
    if (!running) continue;
    const bool othersJoin = late == LateListeners::Join && listeners->Next(i + 1, end) < end;
    if (running->IsAlive()) [[likely]] {
      dispatch.running = running;
      call(*running);
      dispatch.running = nullptr;
      if (dispatch.removedWhileRunning) dispatch.removedWhileRunning.reset();
    } else {
      // A function of a retired Lua state will never run again.
      listeners->Remove(&listeners->entries[i]);
    }
    if (othersJoin) end = listeners->entries.size();
  }
}

void EventBase::DispatchGuarded(FunctionRef<void(CallbackTarget&)> call) const {
  Dispatch([&](CallbackTarget& target) { Guarded([&] { call(target); }); }, LateListeners::Wait);
}

}  // namespace Vell
