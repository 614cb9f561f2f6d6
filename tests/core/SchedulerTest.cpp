/*
 * Checks the frame pump, the timers and Signal, mostly by letting each callback add a letter to a
 * trace and comparing the order. Within one pump the listeners run first, then posted tasks,
 * next-frame tasks and delayed tasks. Work added during a pump runs in it or in the next,
 * depending on where it was added. Scheduler and timer callbacks have their errors logged, while
 * Signal passes them to its caller.
 */
#include "core/scheduler/Scheduler.h"

#include <thread>

#include "core/CoreTest.h"
#include "core/scheduler/DelayTimer.h"
#include "core/scheduler/RepeatedTimer.h"
#include "core/scheduler/Signal.h"
#include "engine/application/Time.h"
#include "engine/base/Error.h"

namespace Halcyra {
namespace {

using namespace Vell;
using testing::ElementsAre;
using testing::HasSubstr;

class SchedulerTest : public Testing::CoreTest {
 protected:
  // Creates the pumping object up front; without it, queued work would wait.
  SchedulerTest() { Scheduler::Instance(); }

  Action Mark(char letter) {
    return [this, letter] { trace += letter; };
  }

  /// What ran during the next frames.
  std::string Pump(int frames = 1, float seconds = frameTime) {
    Step(frames, seconds);
    // Empties the trace as it is returned, so each Pump reports its own frames only.
    return std::exchange(trace, {});
  }

  std::string trace;
};

// mark is taken by value, so the coroutine keeps its own copy across the wait. A reference could
// outlive its target.
Task MarkNextFrame(Action mark) {
  co_await Wait::Frame();
  mark();
}

TEST_F(SchedulerTest, OnePumpRunsListenersThenPostedNextFrameAndDelayedTasks) {
  // Even a negative delay makes a delayed task, so "d" runs after "n" although it was queued
  // first.
  Scheduler::Delay(Mark('d'), -1);
  Scheduler::Delay(Mark('n'));
  // The join makes sure that the task is in the queue before the pump runs.
  std::thread([this] { Scheduler::PostTask(Mark('p')); }).join();
  Scheduler::AddFrameListener(Mark('l'));
  EXPECT_EQ(Pump(), "lpnd");
  EXPECT_EQ(Pump(), "l");
}

TEST_F(SchedulerTest, WorkWaitsForTheFirstResumableTaskAndEndsWithThePumpingObject) {
  Scheduler::Delay(Mark('x'));
  // "x" is lost with the object. "a" is queued afterwards, so it survives but waits until
  // RunCoroutine brings a pumping object back.
  DestroyImmediate(Scheduler::Instance()->GetGameObject());
  Scheduler::Delay(Mark('a'));
  EXPECT_EQ(Pump(3), "");

  Scheduler::RunCoroutine(MarkNextFrame(Mark('t')));
  Scheduler::StopShcCoroutine(Scheduler::RunCoroutine(MarkNextFrame(Mark('s'))));
  EXPECT_EQ(Pump(2), "at");
}

TEST_F(SchedulerTest, DelayedTasksCountRealTimeAndKeepTheirQueueOrder) {
  // Game time stands still here, so the delays can only run out by real time.
  Time::SetTimeScale(0);
  Scheduler::Delay(Mark('a'), 0.9F);
  Scheduler::Delay(Mark('c'), 1.2F);
  Scheduler::Delay(Mark('b'), 0.6F);
  EXPECT_EQ(Pump(1, 0.5F), "");
  // At 1.0 seconds both 0.9 and 0.6 are due, and they run in the order they were queued, not by
  // due time.
  EXPECT_EQ(Pump(1, 0.5F), "ab");
  EXPECT_EQ(Pump(1, 0.5F), "c");
}

TEST_F(SchedulerTest, AListenersTasksRunInTheSamePumpAndATasksInTheNext) {
  Listener once;
  once = Scheduler::AddFrameListener([&] {
    Scheduler::RemoveFrameListener(once);
    // The outer task runs in this pump. The one it queues has to wait for the next, which gives
    // the "2".
    Scheduler::Delay([this] { Scheduler::Delay(Mark('2')); });
    Scheduler::Delay(Mark('d'), 0);
    Scheduler::PostTask(Mark('p'));
  });
  EXPECT_EQ(Pump(), "pd");
  EXPECT_EQ(Pump(), "2");
  EXPECT_THROW(Scheduler::RemoveFrameListener(once), Error);
}

TEST_F(SchedulerTest, TheWalkSkipsRemovedListenersAndReachesThoseAddedBeforeItsLast) {
  Listener doomed;
  Scheduler::AddFrameListener([&] {
    // Remove is true only the first time, so "c" is added once. It lands behind "b", which has yet
    // to run, and is reached in the same walk. "c" is the last listener when it adds "d", so "d"
    // starts in the next pump.
    if (doomed.Remove())
      Scheduler::AddFrameListener([this, added = false]() mutable {
        trace += 'c';
        if (!std::exchange(added, true)) Scheduler::AddFrameListener(Mark('d'));
      });
  });
  doomed = Scheduler::AddFrameListener(Mark('x'));
  Scheduler::AddFrameListener(Mark('b'));
  EXPECT_EQ(Pump(), "bc");
  EXPECT_EQ(Pump(), "bcd");
}

TEST_F(SchedulerTest, ClearFromATaskDropsEverything) {
  const Listener listener = Scheduler::AddFrameListener(Mark('l'));
  Scheduler::Delay([this] {
    Scheduler::PostTask(Mark('x'));
    // Drops the listener and every queued task, even the one posted just before; only the running
    // task finishes.
    Scheduler::Clear();
    trace += 'c';
  });
  Scheduler::Delay(Mark('x'));
  Scheduler::Delay(Mark('x'), 0.1F);
  EXPECT_EQ(Pump(20), "lc");
  EXPECT_THROW(Scheduler::RemoveFrameListener(listener), Error);
}

TEST_F(SchedulerTest, AnErrorIsLoggedInFullAndThePumpGoesOn) {
  Scheduler::AddFrameListener([] { throw Error("listener"); });
  Scheduler::AddFrameListener(Mark('a'));
  Scheduler::Delay([] { throw std::out_of_range("task"); });
  Scheduler::Delay(Mark('b'));
  EXPECT_EQ(Pump(), "ab");
  EXPECT_THAT(TakeErrors(), ElementsAre("Vell.Error: listener", "std.out_of_range: task"));
}

TEST_F(SchedulerTest, TasksPostedFromManyThreadsEachRunOnce) {
  // A plain int is enough, since the increments run on the pumping thread; only the posting
  // happens on the others.
  int count = 0;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&count] {
      for (int task = 0; task < 1000; ++task) Scheduler::PostTask([&count] { ++count; });
    });
  }
  EXPECT_TRUE(StepUntil([&] { return count == 4000; }));
}

TEST_F(SchedulerTest, ADelayTimerOwnsItselfAndRunsOnceOnScaledTime) {
  Time::SetTimeScale(0.5F);
  // At half speed a frame of 0.125 adds 0.0625, so the fourth frame reaches 0.25. No owner is kept
  // here, which shows that the timer holds itself until it has run and then lets go.
  const std::weak_ptr<DelayTimer> dropped = DelayTimer::Delay(0.25F, Mark('a'));
  const auto failing = DelayTimer::Delay(0, [] { throw Error("late"); });
  DelayTimer::Delay(0, Mark('x'))->Dispose();

  EXPECT_EQ(Pump(3, 0.125F), "");
  EXPECT_EQ(Pump(1, 0.125F), "a");
  EXPECT_EQ(Pump(9, 0.125F), "");
  EXPECT_TRUE(dropped.expired());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late")));
  // A callback that throws still finishes its timer, so disposing of it afterwards is an error.
  EXPECT_THROW(failing->Dispose(), Error);
}

TEST_F(SchedulerTest, ARepeatedTimerRunsAtMostOnceAFrameAndDropsItsOvershoot) {
  // The first run is due after 0.25 seconds and later ones every 0.0625. The second frame ends at
  // 0.375, late enough for more runs, but gives one and starts a full interval again.
  const auto timer = RepeatedTimer::Repeat(0.25F, 0.0625F, Mark('r'));
  EXPECT_EQ(Pump(1, 0.125F), "");
  EXPECT_EQ(Pump(1, 0.25F), "r");
  EXPECT_EQ(timer->LeftTime(), 0.0625F);
  // A quarter of the speed adds 0.03125 a frame, so each run takes two frames and four frames give
  // two.
  timer->SetSpeed(0.25F);
  EXPECT_EQ(Pump(4, 0.125F), "rr");

  timer->Dispose();
  EXPECT_EQ(Pump(4, 0.125F), "");
  EXPECT_THROW(timer->Dispose(), Error);
}

TEST(Signal, ACallbackMayDisposeItselfAndTheNext) {
  Signal signal;
  signal.Invoke();

  std::string trace;
  // Declared before the callbacks because the first one captures both handles and disposes of them
  // while the signal is being invoked.
  std::shared_ptr<SignalHandle> first, second;
  first = signal.Add([&](const Values& args) {
    trace += args.at(0).ToString();
    first->Dispose();
    second->Dispose();
  });
  second = signal.Add([&](const Values&) { trace += "x"; });
  signal.Add([&](const Values& args) { trace += args.at(1).ToString(); });

  signal.Invoke({"a", "b"});
  signal.Invoke({"c", "d"});
  // The first call gives "a" and "b", and the second reaches only the last callback, which adds
  // "d".
  EXPECT_EQ(trace, "abd");
  EXPECT_NO_THROW(first->Dispose());
}

TEST(Signal, AnErrorReachesTheCallerAndOnlyAClearedHandleFails) {
  auto signal = std::make_unique<Signal>();
  const auto cleared = signal->Add([](const Values&) { throw Error("stop"); });
  signal->Add([](const Values&) { ADD_FAILURE(); });
  // The error leaves Invoke at once, so the second callback is not reached.
  EXPECT_THROW(signal->Invoke(), Error);

  signal->Clear();
  EXPECT_THROW(cleared->Dispose(), Error);

  const auto orphan = signal->Add([](const Values&) {});
  // The handle may outlive its signal, and disposing of it then does nothing.
  signal.reset();
  EXPECT_NO_THROW(orphan->Dispose());
}

}  // namespace
}  // namespace Halcyra
