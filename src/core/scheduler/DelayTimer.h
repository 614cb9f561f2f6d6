#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace Halcyra {

/// Runs a task once, after a span of scaled frame time. The scheduler keeps it alive while it is armed.
class DelayTimer {
 public:
  static std::shared_ptr<DelayTimer> Delay(float seconds, Vell::Action task);

  bool IsArmed() const { return updateHandle.IsListening(); }
  /// Cancels the timer. Throws when it has run or was cancelled before.
  void Dispose();

 private:
  void Update();

  Vell::Listener updateHandle;
  float leftTime = 0;
  Vell::Action task;
};

}  // namespace Halcyra
