#pragma once

#include <utility>

namespace Vell {

/// Runs an action when its scope ends, however it ends. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  ScopeExit(Action action) : action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() {
    if (armed) action();
  }

  /// Leaves the action undone.
  void Dismiss() { armed = false; }

 private:
  Action action;
  bool armed = true;
};

}  // namespace Vell
