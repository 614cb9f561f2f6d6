#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Callback.h"

namespace Vell {

class ListenerList;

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
    Dispatch([&](CallbackTarget& target) { Typed(target).Call(args...); }, LateListeners::Wait);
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

}  // namespace Vell
