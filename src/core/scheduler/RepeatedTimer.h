#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace Halcyra {

/// Runs a task at intervals of scaled frame time, at most once a frame. The scheduler keeps it alive until `Dispose`.
class RepeatedTimer {
 public:
  static std::shared_ptr<RepeatedTimer> Repeat(float interval, Vell::Action task);
  /// With a first wait of its own.
  static std::shared_ptr<RepeatedTimer> Repeat(float delay, float interval, Vell::Action task);

  /// Multiplies the time that is counted.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  /// Seconds to the next run.
  float LeftTime() const { return leftTime; }
  float RepeatTime() const { return repeatTime; }

  bool IsArmed() const { return updateHandle.IsListening(); }
  /// Stops the timer. Throws when it was stopped before.
  void Dispose();

 private:
  void Update();

  Vell::Listener updateHandle;
  float leftTime = 0;
  float repeatTime = 0;
  float speed = 1;
  Vell::Action task;
};

}  // namespace Halcyra
