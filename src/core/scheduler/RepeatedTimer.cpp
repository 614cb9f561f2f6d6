#include "core/scheduler/RepeatedTimer.h"

#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Time.h"

namespace Halcyra {
namespace {

const Logger& logger = LogSystem::GetLogger("RepeatedTimer");

}  // namespace

std::shared_ptr<RepeatedTimer> RepeatedTimer::Repeat(float interval, Vell::Action task) {
  return Repeat(interval, interval, std::move(task));
}

std::shared_ptr<RepeatedTimer> RepeatedTimer::Repeat(float delay, float interval, Vell::Action task) {
  auto timer = std::make_shared<RepeatedTimer>();
  timer->leftTime = delay;
  timer->repeatTime = interval;
  timer->task = std::move(task);
  timer->updateHandle = Scheduler::AddFrameListener([timer] { timer->Update(); });
  return timer;
}

void RepeatedTimer::Dispose() {
  // Letting go of the task frees a timer whose task holds the timer.
  const Vell::Action ended = task.Take();
  Scheduler::RemoveFrameListener(std::exchange(updateHandle, {}));
}

void RepeatedTimer::Update() {
  leftTime -= Vell::Time::DeltaTime() * speed;
  if (leftTime > 0) return;
  logger.Guard(task);
  leftTime = repeatTime;  // The overshoot is dropped, so a long frame brings no burst of runs.
}

}  // namespace Halcyra
