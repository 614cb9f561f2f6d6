#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Event.h"

namespace Halcyra {

class Logger;

/// The tasks that other threads hand to a pump. It is no singleton, so that it is there whenever a thread posts.
class PostedTasks {
 public:
  /// Any thread may call it; the lock is held only while appending.
  void Add(Vell::Action action);
  /// Moves every task, in posting order, to the end of the list.
  void MoveTo(std::vector<Vell::Action>& list);

 private:
  std::mutex mutex;
  std::vector<Vell::Action> actions;
};

/// The lists of a frame pump and the pump itself: each `Pump` runs the frame listeners, then the posted, the
/// next-frame and the due delayed tasks. A task queued while the tasks run waits for the next pump.
class TaskQueues {
 public:
  /// With a logger, whatever a listener or a task throws is logged. Without one it is dropped silently, and a frame
  /// listener that throws leaves the list.
  TaskQueues(PostedTasks& posted, const Logger* logger);
  TaskQueues(const TaskQueues&) = delete;
  TaskQueues& operator=(const TaskQueues&) = delete;
  ~TaskQueues() { Clear(); }

  Vell::Listener AddFrameListener(const Vell::Action& action) { return frameTasks.Add(action); }
  /// Runs the action in the next pump.
  void Delay(Vell::Action action) { nextFrameTasks.push_back(std::move(action)); }
  /// Runs the action in the first pump at or after that many seconds of real time from now.
  void Delay(Vell::Action action, double seconds);

  /// Empties every list: frame listeners, posted, next-frame, delayed and executing tasks.
  void Clear();
  void Pump();

 private:
  struct DelayTime {
    double time;  ///< Real time.
    Vell::Action task;
  };

  void CollectDueTasks();
  void Run(Vell::FunctionRef<void()> action) const;

  PostedTasks& posted;
  const Logger* logger;
  Vell::Event<> frameTasks;
  std::vector<Vell::Action> nextFrameTasks;
  std::vector<DelayTime> delayTasks;
  std::vector<Vell::Action> executing;  ///< Kept between pumps for its capacity.
};

}  // namespace Halcyra
