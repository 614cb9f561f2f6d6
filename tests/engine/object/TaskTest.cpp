/*
 * Runs coroutine tasks on a host behaviour and checks in which frame each wait ends, what
 * deactivation does to them and where their exceptions go. Tasks report into a vector behind a
 * shared pointer. Taken by value, the pointer lives in the coroutine's frame, so its use count
 * shows whether the task has been freed.
 */
#include "engine/application/Time.h"
#include "engine/base/Error.h"
#include "engine/object/Behaviour.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Vell;
using ::testing::ElementsAre;
using Tasks = EngineTest;
using Frames = std::shared_ptr<std::vector<int>>;

struct Host : Behaviour {};

Task Inner(Frames frames) {
  co_await Wait::Seconds(0.5F);
  frames->push_back(Time::FrameCount());
}

Task Outer(Frames frames) {
  frames->push_back(Time::FrameCount());
  co_await Wait::Frame();
  frames->push_back(Time::FrameCount());
  co_await Inner(frames);
  co_await Wait::EndOfFrame();
  frames->push_back(Time::FrameCount());
}

Task DeactivateOwnHost(Ref<Host> host, Frames frames) {
  co_await Wait::Frame();
  host->GetGameObject().SetActive(false);
  frames->push_back(1);
  co_await Wait::Frame();
  frames->push_back(2);
}

Task Fail() {
  co_await Wait::Frame();
  throw Error("failed inside");
}

Task CallFailing() { co_await Fail(); }

TEST_F(Tasks, RunToTheirFirstWaitAtOnceAndResumeOnTime) {
  const auto frames = std::make_shared<std::vector<int>>();
  const TaskHandle task = NewWith<Host>().StartTask(Outer(frames));
  Step(40);
  // The first entry is written inside StartTask, still in frame 0. Half a second from frame 1
  // takes 30 steps of a sixtieth and ends in 31, and the end of the frame is still 31.
  EXPECT_THAT(*frames, ElementsAre(0, 1, 31, 31));
  EXPECT_FALSE(task->IsRunning());
}

TEST_F(Tasks, DieWithTheirHostsDeactivationAndLetGoOfWhatTheyHold) {
  const auto frames = std::make_shared<std::vector<int>>();
  Host& host = NewWith<Host>();
  host.StartTask(Inner(frames));
  host.StartTask(DeactivateOwnHost(host, frames));
  // Disabling the component does not stop its tasks; the deactivation of the object in the next
  // step does. The task that causes it runs on to its next wait, so 1 is written and 2 is not.
  host.SetEnabled(false);
  Step();
  EXPECT_EQ(frames.use_count(), 1);
  // An inactive host refuses a task with a null handle and a logged error.
  EXPECT_EQ(host.StartTask(Inner(frames)), nullptr);
  EXPECT_EQ(TakeErrors().size(), 1U);
  host.GetGameObject().SetActive(true);
  // Activating the host again does not revive the dead tasks.
  Step(40);
  EXPECT_THAT(*frames, ElementsAre(1));
}

TEST_F(Tasks, AnExceptionPassesToTheAwaitingTaskAndIsLogged) {
  const TaskHandle task = NewWith<Host>().StartTask(CallFailing());
  Step();
  EXPECT_FALSE(task->IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre("failed inside"));
}

}  // namespace
}  // namespace Testing
