#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace Halcyra {

/// Runs a task once, after a span of scaled frame time. The scheduler keeps it alive while it is armed.
class DelayTimer : public std::enable_shared_from_this<DelayTimer> {
 public:
  static std::shared_ptr<DelayTimer> Delay(float seconds, Vell::Action task);

  bool IsArmed() const { return updateHandle.IsListening(); }
  /// Cancels the timer. Throws when it has run or was cancelled before.
  void Dispose();

 private:
  /// Arms the timer for its whole delay.
  void Start();
  void Update();

  Vell::Listener updateHandle;
  float delayTime = 0;  ///< Seconds of scaled frame time from arming to running.
  float leftTime = 0;
  Vell::Action task;
};

}  // namespace Halcyra
