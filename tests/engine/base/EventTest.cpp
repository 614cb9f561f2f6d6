#include "engine/base/Event.h"

#include <gmock/gmock.h>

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

TEST(Events, AListenerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<int>>();
  const Subscription subscription = event->Add([&](int) { event.reset(); });
  event->Add([](int) { ADD_FAILURE(); });
  event->Invoke(1);
  EXPECT_FALSE(subscription);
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
