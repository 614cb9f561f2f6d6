#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Callback.h"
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

  Entry* Find(uint64_t id);
  Entry* FindLast(const CallbackTarget* target);
  bool Remove(Entry* entry);
  /// Gives a target back to be let go, unless a dispatch is running it: then the outermost such dispatch keeps it
  /// until the call returns, and this gives nothing.
  std::shared_ptr<CallbackTarget> Retire(std::shared_ptr<CallbackTarget> target);
  /// Has the outermost dispatch under way, if any, keep the list until it ends.
  void KeepForDispatch(const std::shared_ptr<ListenerList>& self);
  bool HasGaps() const { return entries.size() != count; }
  void CloseGaps();
  /// The rest of ending a dispatch, once it is no longer the innermost: what it still keeps goes.
  [[gnu::noinline]] void Leave(ActiveDispatch& dispatch);
  /// Lets go of what a listener removed from the event while it ran.
  [[gnu::noinline]] static void Release(ActiveDispatch& dispatch);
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

/// Names one listener of one event. It may outlive both.
class Listener {
 public:
  Listener() = default;

  bool IsListening() const;
  /// Takes the listener off its event. False when it was not on it.
  bool Remove();

 private:
  friend class EventBase;
  Listener(std::weak_ptr<ListenerList> list, uint64_t id) : list(std::move(list)), id(id) {}

  std::weak_ptr<ListenerList> list;
  uint64_t id = 0;
};

/// Removes its listener when it goes or is assigned another. A listener that captures `this` is kept in one.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Listener listener) : listener(std::move(listener)) {}
  Subscription(Subscription&& other) noexcept : listener(std::exchange(other.listener, {})) {}
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  explicit operator bool() const { return listener.IsListening(); }
  void Reset() { listener.Remove(); }

 private:
  Listener listener;
};

/// Whether a dispatch reaches the listeners that are added while it runs.
enum class LateListeners {
  Wait,  ///< They first run in the next dispatch.
  Join,  ///< They run in this one, unless the listener that adds them was the last.
};

/// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  EventBase() = default;
  EventBase(EventBase&&) noexcept = default;
  EventBase& operator=(EventBase&& other) noexcept;
  ~EventBase() { Clear(); }

  int Count() const;
  bool IsEmpty() const { return Count() == 0; }
  void Clear();

 protected:
  Listener AddTarget(std::shared_ptr<CallbackTarget> target);
  bool RemoveTarget(const CallbackTarget* target);
  bool HasTarget(const CallbackTarget* target) const;
  void Dispatch(FunctionRef<void(CallbackTarget&)> call, LateListeners late) const;
  void DispatchGuarded(FunctionRef<void(CallbackTarget&)> call) const;
  /// The dispatch itself, inline where every frame pays for it.
  template <LateListeners late, class Call>
  void Run(const Call& call) const;

 private:
  std::shared_ptr<ListenerList> list;
};

/// The multicast event. Listeners run in the order added; one that is removed never runs again.
/// A listener may add, remove, clear, dispatch again or destroy the event.
template <class... Args>
class Event : public EventBase {
 public:
  using Handler = Callback<void(Args...)>;

  /// Adding a missing callback does nothing.
  Listener Add(const Handler& handler) { return AddTarget(handler.GetTarget()); }
  /// Removes the last listener equal to the callback.
  bool Remove(const Handler& handler) { return RemoveTarget(handler.GetTarget().get()); }
  /// Removes the listener that `ForEach` is visiting.
  bool Remove(const typename Handler::Target& listener) { return RemoveTarget(&listener); }
  bool Contains(const Handler& handler) const { return HasTarget(handler.GetTarget().get()); }

  /// An exception leaves at once, and the later listeners do not run.
  void Invoke(Args... args) const {
    Run<LateListeners::Wait>([&](CallbackTarget& target) { Typed(target).Call(args...); });
  }

  /// Logs each listener's exception and goes on.
  void InvokeGuarded(Args... args) const {
    DispatchGuarded([&](CallbackTarget& target) { Typed(target).Call(args...); });
  }

  /// A dispatch of the caller's own making: `visit(listener)` runs each with `listener.Call(...)`.
  template <class Visit>
  void ForEach(const Visit& visit, LateListeners late = LateListeners::Wait) const {
    Dispatch([&](CallbackTarget& target) { visit(Typed(target)); }, late);
  }

 private:
  static typename Handler::Target& Typed(CallbackTarget& target) {
    return static_cast<typename Handler::Target&>(target);
  }
};

template <LateListeners late, class Call>
void EventBase::Run(const Call& call) const {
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
      if (dispatch.removedWhileRunning) [[unlikely]]
        ListenerList::Release(dispatch);
    } else {
      // A function of a retired Lua state will never run again.
      listeners->Remove(&listeners->entries[i]);
    }
    if (othersJoin) end = listeners->entries.size();
  }
}

}  // namespace Vell
