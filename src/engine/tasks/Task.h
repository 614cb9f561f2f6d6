#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Callback.h"
#include "engine/tasks/Waitable.h"

namespace Vell {

class RunningTask;

/// A resumable task: a coroutine that waits with `co_await Wait::...`, or runs another task with `co_await Other()`.
/// It begins in `Behaviour::StartTask`. Take its parameters by value, hold handles across waits, and never make it a
/// capturing lambda. Write no lambda or braced list inside a `co_await` expression: g++ 12 destroys those twice.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningTask* owner = nullptr;
    Handle caller;  ///< The task that awaits this one.
    std::exception_ptr failure;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class RunningTask;
  explicit Task(Handle handle) : handle(handle) {}

  Handle handle;
};

/// What a task waits for.
class Wait {
 public:
  /// Until the next frame's updates are done.
  static Wait Frame();
  /// Of game time; at least one frame.
  static Wait Seconds(float seconds);
  /// Of real time; at least one frame.
  static Wait RealSeconds(float seconds);
  /// Until the next physics step is done.
  static Wait PhysicsStep();
  /// Until the frame is drawn.
  static Wait EndOfFrame();
  /// A waiting object or a started task. Null lasts one frame.
  static Wait For(std::shared_ptr<Waitable> waitable);
  static Wait Until(Callback<bool()> condition);

  bool await_ready() const { return false; }
  void await_suspend(Task::Handle task);
  void await_resume() const {}

  /// The points of the frame at which tasks resume.
  enum class Point { AfterUpdate, AfterPhysicsStep, EndOfFrame };

 private:
  friend class RunningTask;
  explicit Wait(Point point) : point(point) {}
  bool IsOver() const;

  Point point;
  int frame = 0;
  double gameTime = 0;
  double realTime = 0;
  std::shared_ptr<Waitable> waitable;
  Callback<bool()> condition;
};

/// A task that has been started. Waiting for it lasts until it ends or is stopped.
class RunningTask final : public Waitable {
 public:
  static void Describe(TypeBuilder<RunningTask>& type);

  explicit RunningTask(Task task);

  /// Runs the task to its first wait, and lets the frame resume it from then on.
  static void Start(const std::shared_ptr<RunningTask>& task);
  /// Resumes the tasks whose wait at that point is over, oldest first.
  static void ResumeAll(Wait::Point point);

  /// True until the task returns, fails or is stopped.
  bool IsRunning() const { return !ended; }
  bool KeepWaiting() override { return !ended; }
  /// A task that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Task;
  friend class Wait;

  void Resume();

  Task root;
  Task::Handle current;           ///< The innermost awaited task.
  const Wait* waiting = nullptr;  ///< It lives in that task's frame.
  bool executing = false;
  bool ended = false;
};

using TaskHandle = std::shared_ptr<RunningTask>;

}  // namespace Vell
