/*
 * Keeps an event's listeners in order while they are added, removed and called, even from inside a
 * call. Removal empties an entry, and the gaps are closed only when no dispatch is under way, so a
 * dispatch can go on by index. A target that is removed while it runs passes to the dispatch
 * running it, and a cleared list to the outermost dispatch, so neither is destroyed under a call
 * in progress.
 */
#include "engine/base/Event.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"

namespace Vell {

ListenerList::Entry* ListenerList::Find(uint64_t id) {
  // Ids only grow and entries are only appended or erased in order, so the list stays sorted for a
  // binary search. An entry with the right id but no target is a gap.
  const auto entry = std::ranges::lower_bound(entries, id, {}, &Entry::id);
  return entry != entries.end() && entry->id == id && entry->target ? &*entry : nullptr;
}

ListenerList::Entry* ListenerList::FindLast(const CallbackTarget* target) {
  if (!target) return nullptr;
  for (size_t i = entries.size(); i-- > 0;) {
    if (entries[i].target && entries[i].target->IsSameAs(*target)) return &entries[i];
  }
  return nullptr;
}

bool ListenerList::Remove(Entry* entry) {
  if (!entry) return false;
  // What the listener captured may use this list as it goes, so it goes last.
  const std::shared_ptr<CallbackTarget> removed = Retire(std::move(entry->target));
  --count;
  CloseGaps();
  return true;
}

std::shared_ptr<CallbackTarget> ListenerList::Retire(std::shared_ptr<CallbackTarget> target) {
  ActiveDispatch* keeper = nullptr;
  for (ActiveDispatch* dispatch = innermost; dispatch; dispatch = dispatch->outer) {
    // The walk goes outwards and the last match wins: with nested calls of one listener, the
    // outermost returns last.
    if (dispatch->running == target.get()) keeper = dispatch;
  }
  if (!keeper) return target;
  keeper->removedWhileRunning = std::move(target);
  return nullptr;
}

void ListenerList::KeepForDispatch(const std::shared_ptr<ListenerList>& self) {
  if (!innermost) return;
  ActiveDispatch* outermost = innermost;
  while (outermost->outer) outermost = outermost->outer;
  outermost->kept = self;
}

void ListenerList::CloseGaps() {
  // Waiting until gaps outnumber listeners spreads the cost of moving entries: 10 entries with 5
  // listeners stay, with 4 they are packed.
  if (innermost || entries.size() <= 2 * count) return;
  std::erase_if(entries, [](const Entry& entry) { return !entry.target; });
}

void ListenerList::Leave(ActiveDispatch& dispatch) {
  // Still set when the listener left by an exception.
  dispatch.running = nullptr;
  dispatch.removedWhileRunning.reset();
  CloseGaps();
  // May hold the last reference to this list, so it is a local that goes after the final use of a
  // member.
  const std::shared_ptr<ListenerList> kept = std::move(dispatch.kept);
}

void ListenerList::Release(ActiveDispatch& dispatch) { dispatch.removedWhileRunning.reset(); }

bool Listener::IsListening() const {
  const auto listeners = list.lock();
  return listeners && listeners->Find(id);
}

bool Listener::Remove() {
  const auto listeners = list.lock();
  return listeners && listeners->Remove(listeners->Find(id));
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  // The new listener is in place before the old one is removed, since letting go of its captures
  // can run other code.
  if (this != &other) std::exchange(listener, std::exchange(other.listener, {})).Remove();
  return *this;
}

EventBase& EventBase::operator=(EventBase&& other) noexcept {
  if (this == &other) return *this;
  Clear();
  // Listeners taken over keep working, because a `Listener` refers to the list and not to the
  // event.
  list = std::move(other.list);
  return *this;
}

int EventBase::Count() const { return list ? static_cast<int>(list->count) : 0; }

void EventBase::Clear() {
  if (!list) return;
  // Destroying or replacing an event clears it first, and a dispatch under way still needs its list.
  list->KeepForDispatch(list);
  // Holds the targets until the list is consistent again, as their destructors may use this event.
  std::vector<std::shared_ptr<CallbackTarget>> removed;
  for (ListenerList::Entry& entry : list->entries) removed.push_back(list->Retire(std::move(entry.target)));
  list->count = 0;
  list->CloseGaps();
}

Listener EventBase::AddTarget(std::shared_ptr<CallbackTarget> target) {
  if (!target) return {};
  if (!list) list = std::make_shared<ListenerList>();
  // Ids start at 1 and are not reused, so a stale or default `Listener` cannot name a newer entry.
  list->entries.push_back({++list->lastId, std::move(target)});
  ++list->count;
  return {list, list->lastId};
}

bool EventBase::RemoveTarget(const CallbackTarget* target) {
  // This copy keeps the list alive if letting go of the target destroys the event.
  const auto listeners = list;
  return listeners && listeners->Remove(listeners->FindLast(target));
}

bool EventBase::HasTarget(const CallbackTarget* target) const { return list && list->FindLast(target); }

void EventBase::Dispatch(FunctionRef<void(CallbackTarget&)> call, LateListeners late) const {
  late == LateListeners::Join ? Run<LateListeners::Join>(call) : Run<LateListeners::Wait>(call);
}

void EventBase::DispatchGuarded(FunctionRef<void(CallbackTarget&)> call) const {
  Dispatch([&](CallbackTarget& target) { Guarded([&] { call(target); }); }, LateListeners::Wait);
}

}  // namespace Vell
