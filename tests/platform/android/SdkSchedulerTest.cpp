/*
 * Exercises the scheduler component that brings work from other threads into the engine's update.
 * Tasks are posted, delayed or registered as frame listeners through static calls, and `Step` or
 * `Advance` runs the updates that carry them out. Each task made by `Note` adds its name to `ran`,
 * so the tests compare the order of work. The static calls need a living component, from
 * `Instance` or from a scene, and drop what they are given without one.
 */
#include "platform/android/SdkScheduler.h"

#include <thread>

#include "engine/base/Error.h"
#include "engine/object/GameObject.h"
#include "platform/Register.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace testing;

class SdkSchedulerTest : public Testing::EngineTest {
 protected:
  SdkSchedulerTest() { RegisterPlatform(); }

  /// A task that notes its name when it runs.
  Vell::Action Note(std::string name) {
    // The closure has its own copy of the name, as it runs long after this call. `ran` needs no
    // lock: a worker thread only builds and posts tasks, and they run in the update on the test's
    // thread.
    return [this, name] { ran.push_back(name); };
  }

  std::vector<std::string> ran;
};

TEST_F(SdkSchedulerTest, TasksRunInOrderInTheNextUpdateAndWhatIsQueuedMeanwhileWaits) {
  SdkScheduler* scheduler = SdkScheduler::Instance();
  ASSERT_NE(scheduler, nullptr);
  EXPECT_EQ(SdkScheduler::Instance(), scheduler);
  EXPECT_EQ(scheduler->GetGameObject().Name(), "Scheduler");

  std::thread([this] {
    SdkScheduler::PostTask(Note("posted 1"));
    SdkScheduler::PostTask(Note("posted 2"));
  }).join();
  SdkScheduler::Delay(Note("next frame"));
  SdkScheduler::Delay(Note("in a second"), 1);
  SdkScheduler::Delay([this] {
    ran.emplace_back("queues more");
    SdkScheduler::PostTask(Note("posted while running"));
    SdkScheduler::Delay(Note("delayed while running"));
  });
  // Registered last but run first: in an update the frame listeners come before the posted tasks,
  // and those before the delayed ones that are due.
  const Vell::Listener listener = SdkScheduler::AddFrameListener(Note("frame"));
  EXPECT_THAT(ran, IsEmpty());

  Step();
  EXPECT_THAT(ran, ElementsAre("frame", "posted 1", "posted 2", "next frame", "queues more"));
  ran.clear();
  // What the running task queued was held back to this update, so a task that keeps posting itself
  // cannot hold up a frame.
  Step();
  EXPECT_THAT(ran, ElementsAre("frame", "posted while running", "delayed while running"));

  SdkScheduler::RemoveFrameListener(listener);
  EXPECT_THROW(SdkScheduler::RemoveFrameListener(listener), Vell::Error);
  ran.clear();
  // With the frame listener gone, only the task delayed by one second is left, and it is now due.
  Advance(1);
  EXPECT_THAT(ran, ElementsAre("in a second"));
}

TEST_F(SdkSchedulerTest, FailuresAreDroppedSilentlyAndAFailingListenerLeaves) {
  SdkScheduler::Instance();
  int listenerCalls = 0;
  // Throws in the first update and is taken off the list, so the count stays at 1 after two
  // updates while the second listener runs in both.
  SdkScheduler::AddFrameListener([&] {
    ++listenerCalls;
    throw std::runtime_error("listener");
  });
  SdkScheduler::AddFrameListener(Note("second listener"));
  SdkScheduler::PostTask([] { throw std::runtime_error("task"); });
  // A thrown int has no `std::exception` base, so the scheduler has to catch every type for the
  // next task to run.
  SdkScheduler::PostTask([] { throw 7; });
  SdkScheduler::PostTask(Note("after the failures"));
  Step(2);
  EXPECT_EQ(listenerCalls, 1);
  EXPECT_THAT(ran, ElementsAre("second listener", "after the failures", "second listener"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SdkSchedulerTest, WhatIsPostedBeforeTheComponentOrAfterItsEndIsLost) {
  SdkScheduler::PostTask(Note("before"));
  SdkScheduler::AddFrameListener(Note("listener before"));
  SdkScheduler* scheduler = SdkScheduler::Instance();
  SdkScheduler::PostTask(Note("while it lives"));
  Step();
  EXPECT_THAT(ran, ElementsAre("while it lives"));

  SdkScheduler::PostTask(Note("after"));
  SdkScheduler::Delay(Note("delayed"));
  // The two tasks queued above die with the component. The one posted after it finds no component,
  // and the new one made by `Instance` starts with an empty queue.
  Vell::DestroyImmediate(Vell::Ref<Vell::Object>(&scheduler->GetGameObject()));
  Step();
  SdkScheduler::PostTask(Note("between"));
  ASSERT_NE(SdkScheduler::Instance(), nullptr);
  SdkScheduler::PostTask(Note("to the new one"));
  Step();
  EXPECT_THAT(ran, ElementsAre("while it lives", "to the new one"));
}

TEST_F(SdkSchedulerTest, TheStartUpScenesOwnSchedulerCarriesTheCallbacks) {
  // `Instance` has not been called yet: the component in the scene is enough to take posts, and
  // `Instance` then finds it.
  Vell::GameObject& carrier = Spawn(R"({"name": "Loading", "components": [{"type": "SdkScheduler"}]})");
  SdkScheduler::PostTask(Note("answer"));
  Step();
  EXPECT_THAT(ran, ElementsAre("answer"));
  EXPECT_EQ(SdkScheduler::Instance(), carrier.GetComponent<SdkScheduler>()) << "Instance makes no second one";
}

}  // namespace
}  // namespace Halcyra
