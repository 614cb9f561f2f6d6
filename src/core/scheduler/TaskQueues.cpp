/*
 * Carries out one frame's work for a pump. Tasks wait in three lists, posted, next-frame and
 * delayed, and `Pump` gathers them into `executing` before it runs the first of them. Only the
 * posted list is locked, so the rest must stay on one thread.
 */
#include "core/scheduler/TaskQueues.h"

#include "core/logging/Logger.h"
#include "engine/application/Time.h"

namespace Halcyra {

using namespace Vell;

namespace {

void MoveAll(std::vector<Action>& from, std::vector<Action>& to) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  from.clear();
}

}  // namespace

void PostedTasks::Add(Action action) {
  const std::lock_guard lock(mutex);
  actions.push_back(std::move(action));
}

// The lock covers the move alone. The tasks run later without it, so a running task may post
// another without deadlock.
void PostedTasks::MoveTo(std::vector<Action>& list) {
  const std::lock_guard lock(mutex);
  MoveAll(actions, list);
}

TaskQueues::TaskQueues(PostedTasks& posted, const Logger* logger) : posted(posted), logger(logger) {}

void TaskQueues::Delay(Action action, double seconds) {
  delayTasks.push_back({Time::PreciseRealTime() + seconds, std::move(action)});
}

void TaskQueues::Clear() {
  // The actions end only after the lists are empty, because what they hold may queue more as it goes.
  std::vector<Action> dropped = std::exchange(executing, {});
  const std::vector<DelayTime> droppedDelays = std::exchange(delayTasks, {});
  posted.MoveTo(dropped);
  MoveAll(nextFrameTasks, dropped);
  frameTasks.Clear();
}

void TaskQueues::CollectDueTasks() {
  if (delayTasks.empty()) return;
  // Read once, so that the loop and the erasure below agree on what is due. With 10.0, entries for
  // 9.5 and 10.0 are taken and erased, and one for 10.2 stays. Due tasks keep the order in which
  // they were queued, not that of their times.
  const double now = Time::PreciseRealTime();
  for (DelayTime& delayed : delayTasks) {
    if (delayed.time <= now) executing.push_back(delayed.task.Take());
  }
  std::erase_if(delayTasks, [now](const DelayTime& delayed) { return delayed.time <= now; });
}

void TaskQueues::Run(FunctionRef<void()> action) const {
  if (logger) return logger->Guard(action);
  try {
    action();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a silent pump drops what its tasks throw.
  }
}

void TaskQueues::Pump() {
  frameTasks.ForEach(
      [this](Action::Target& listener) {
        if (logger) return logger->Guard([&] { listener.Call(); });
        try {
          listener.Call();
        } catch (...) {
          frameTasks.Remove(listener);
        }
      },
      LateListeners::Join);

  // The listeners have already run, so what a listener queues for the next frame still runs in
  // this pump.
  posted.MoveTo(executing);
  MoveAll(nextFrameTasks, executing);
  CollectDueTasks();
  // By index, because a task may clear the list.
  for (size_t index = 0; index < executing.size(); ++index) Run(executing[index].Take());
  executing.clear();
}

}  // namespace Halcyra
