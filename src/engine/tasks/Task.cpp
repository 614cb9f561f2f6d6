/*
 * Runs coroutines as tasks that the frame resumes at set points. `Start` lists a task and runs it
 * to its first wait; `ResumeAll` later continues those whose wait is over. Within a task, awaiting
 * another makes that one current, and the loop in `Resume` drives whichever is innermost.
 */
#include "engine/tasks/Task.h"

#include <vector>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

/// The tasks that are waiting, oldest first.
struct StartedTasks : Singleton<StartedTasks> {
  ~StartedTasks() {
    for (const TaskHandle& task : std::exchange(tasks, {})) task->Stop();
  }

  std::vector<TaskHandle> tasks;
};

}  // namespace

void Task::await_suspend(Handle caller) {
  handle.promise().caller = caller;
  handle.promise().owner = caller.promise().owner;
  // Nothing is resumed here. Control returns to the loop in `RunningTask::Resume`, which sees no
  // wait and runs the new current task next.
  handle.promise().owner->current = handle;
}

void Task::await_resume() const {
  if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

Wait Wait::Frame() {
  Wait wait(Point::AfterUpdate);
  wait.frame = Time::FrameCount() + 1;
  return wait;
}

Wait Wait::Seconds(float seconds) {
  // Starting from a frame wait makes zero or negative seconds still last one frame.
  Wait wait = Frame();
  wait.gameTime = Time::PreciseGameTime() + seconds;
  return wait;
}

Wait Wait::RealSeconds(float seconds) {
  Wait wait = Frame();
  wait.realTime = Time::PreciseRealTime() + seconds;
  return wait;
}

Wait Wait::PhysicsStep() { return Wait(Point::AfterPhysicsStep); }

Wait Wait::EndOfFrame() { return Wait(Point::EndOfFrame); }

Wait Wait::For(std::shared_ptr<Waitable> waitable) {
  if (!waitable) return Frame();
  Wait wait(Point::AfterUpdate);
  wait.waitable = std::move(waitable);
  return wait;
}

Wait Wait::Until(Callback<bool()> condition) {
  Wait wait(Point::AfterUpdate);
  wait.condition = std::move(condition);
  return wait;
}

// Keeping the address is sound because the awaited `Wait` lives in the suspended coroutine's frame
// until it resumes.
void Wait::await_suspend(Task::Handle task) { task.promise().owner->waiting = this; }

bool Wait::IsOver() const {
  // A wait of a whole number of frames must not slip by one through rounding.
  constexpr double slack = 1e-5;
  if (waitable) return !waitable->KeepWaiting();
  if (condition) return condition();
  // Fields left at 0 do not hold the task back, so a physics or end-of-frame wait is over as soon
  // as its point comes.
  if (Time::FrameCount() < frame || Time::PreciseGameTime() + slack < gameTime) return false;
  return realTime == 0 || !(Time::PreciseRealTime() + slack < realTime);
}

RunningTask::RunningTask(Task task) : root(std::move(task)), current(root.handle) { current.promise().owner = this; }

void RunningTask::Start(const TaskHandle& task) {
  StartedTasks::Instance().tasks.push_back(task);
  task->Resume();
}

void RunningTask::ResumeAll(Wait::Point point) {
  std::vector<TaskHandle>& tasks = StartedTasks::Instance().tasks;
  // The count is taken first, so tasks started during the walk wait for a later call. Indices are
  // used because such a start may reallocate the list.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RunningTask& task = *tasks[i];
    if (!task.ended && task.waiting && task.waiting->point == point) task.Resume();
  }
  std::erase_if(tasks, [](const TaskHandle& task) { return task->ended; });
}

void RunningTask::Resume() {
  executing = true;
  const bool succeeded = Guarded([this] {
    if (waiting && !waiting->IsOver()) return;
    waiting = nullptr;
    while (!ended && !waiting) {
      current.resume();
      if (!current.done()) continue;
      if (current != root.handle) {
        // The caller resumes in `await_resume`, which rethrows the finished task's failure there.
        current = current.promise().caller;
      } else {
        // Set before the rethrow below, which leaves the loop.
        ended = true;
        root.await_resume();
      }
    }
  });
  executing = false;
  if (ended || !succeeded) Stop();
}

void RunningTask::Stop() {
  ended = true;
  // A running coroutine cannot be destroyed; `Resume` calls `Stop` again once it has suspended.
  if (executing) return;
  waiting = nullptr;
  // Destroys the coroutine on return. The emptied `root` makes a repeated `Stop` harmless.
  const Task frames = std::move(root);
}

void RunningTask::Describe(TypeBuilder<RunningTask>& type) {
  type.Property("IsRunning", &RunningTask::IsRunning).Method("Stop", &RunningTask::Stop);
}

}  // namespace Vell
