#include "core/scheduler/DelayTimer.h"

#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Time.h"

namespace Halcyra {
namespace {

const Logger& logger = LogSystem::GetLogger("DelayTimer");

}  // namespace

std::shared_ptr<DelayTimer> DelayTimer::Delay(float seconds, Vell::Action task) {
  auto timer = std::make_shared<DelayTimer>();
  timer->delayTime = seconds;
  timer->task = std::move(task);
  timer->Start();
  return timer;
}

void DelayTimer::Start() {
  leftTime = delayTime;
  // The listener holds the timer, so an armed timer lives on without its caller.
  updateHandle = Scheduler::AddFrameListener([timer = shared_from_this()] { timer->Update(); });
}

void DelayTimer::Dispose() {
  // Letting go of the task frees a timer whose task holds the timer.
  const Vell::Action ended = task.Take();
  Scheduler::RemoveFrameListener(std::exchange(updateHandle, {}));
}

void DelayTimer::Update() {
  leftTime -= Vell::Time::DeltaTime();
  if (leftTime > 0) return;
  logger.Guard(task);
  if (IsArmed()) Dispose();
}

}  // namespace Halcyra
