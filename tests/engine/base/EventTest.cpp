#include "engine/base/Event.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace Vell {
namespace {

TEST(Events, ListenersMayChangeTheEventWhileItRuns) {
  Event<> event;
  std::string calls;
  Listener second;
  Listener first = event.Add([&] {
    calls += "1";
    first.Remove();
    second.Remove();
    event.Add([&] { calls += "4"; });
  });
  second = event.Add([&] { calls += "2"; });
  event.Add([&] { calls += "3"; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, "1334");
  EXPECT_FALSE(second.Remove());
}

// A dispatch that asks for late listeners runs them in the same pass, unless the listener that added them was the last
// one there was when it added them.
TEST(Events, LateListenersJoinADispatchThatAsksForThem) {
  const auto runWithJoin = [](Event<>& event) {
    event.ForEach([](Event<>::Handler::Target& listener) { listener.Call(); }, LateListeners::Join);
  };
  Event<> event;
  std::string calls;
  event.Add([&] {
    calls += "1";
    if (calls == "1") event.Add([&] { calls += "3"; });
  });
  event.Add([&] { calls += "2"; });
  runWithJoin(event);
  EXPECT_EQ(calls, "123");

  Event<> alone;
  std::string lonely;
  alone.Add([&] {
    lonely += "1";
    if (lonely == "1") alone.Add([&] { lonely += "2"; });
  });
  runWithJoin(alone);
  EXPECT_EQ(lonely, "1");
  runWithJoin(alone);
  EXPECT_EQ(lonely, "112");
}

TEST(Events, AListenerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<int>>();
  const Subscription subscription = event->Add([&](int) { event.reset(); });
  event->Add([](int) { ADD_FAILURE(); });
  event->Invoke(1);
  EXPECT_FALSE(subscription);
}

// A running listener's captures stay until its own call returns, in the outermost of nested dispatches too; the others
// go at once.
TEST(Events, ARemovedListenerLivesUntilItsCallReturns) {
  Event<int> event;
  auto runningAlive = std::make_shared<int>();
  auto otherAlive = std::make_shared<int>();
  const std::weak_ptr<int> running = runningAlive;
  const std::weak_ptr<int> other = otherAlive;
  std::vector<std::string> seen;
  event.Add([&, keep = std::move(runningAlive)](int depth) {
    if (depth == 0) {
      event.Invoke(1);
      seen.push_back(running.expired() ? "gone after the inner dispatch" : "kept after the inner dispatch");
      return;
    }
    event.Clear();
    seen.push_back(other.expired() ? "other gone at once" : "other kept");
    seen.push_back(*keep == 0 ? "own captures readable" : "own captures changed");
  });
  event.Add([keep = std::move(otherAlive)](int) { ADD_FAILURE(); });
  event.Invoke(0);
  EXPECT_THAT(seen,
              testing::ElementsAre("other gone at once", "own captures readable", "kept after the inner dispatch"));
  EXPECT_TRUE(running.expired());
  EXPECT_EQ(event.Count(), 0);
}

// The event goes while two dispatches of it run; each finishes its own listener and runs no other.
TEST(Events, AnEventDestroyedInANestedDispatchEndsWithTheOutermost) {
  auto event = std::make_unique<Event<int>>();
  int calls = 0;
  event->Add([&](int depth) {
    ++calls;
    if (depth == 0) return event->Invoke(1);
    event.reset();
  });
  event->Add([](int) { ADD_FAILURE(); });
  event->Invoke(0);
  EXPECT_EQ(calls, 2);
}

TEST(Events, ACallbackIsRemovedByItsIdentity) {
  int calls = 0;
  const Action count = [&] { ++calls; };
  Event<> event;
  event.Add(count);
  event.Add(count);
  EXPECT_FALSE(event.Remove([&] { ++calls; }));
  EXPECT_TRUE(event.Remove(count));
  event.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Vell
