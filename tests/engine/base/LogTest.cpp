/*
 * Checks how log lines reach the listeners of Log::Received. Listeners run inside the call that
 * logs, on the same thread, so a test can look at what was heard as soon as that call returns.
 * Nested logging and lines from another thread are the special cases.
 */
#include "engine/base/Log.h"

#include <thread>

#include "support/EngineTest.h"

using namespace Vell;
using testing::ElementsAre;

namespace {

class LogTest : public Testing::EngineTest {
 protected:
  struct Line {
    std::string text;
    std::string stackTrace;
    LogKind kind;
    // The defaulted comparison covers text, stack trace and kind, so matching whole lines checks
    // all three.
    friend bool operator==(const Line&, const Line&) = default;
  };

  std::vector<Line> lines;
};

}  // namespace

TEST_F(LogTest, EachLineReachesListenersAtOnceWithItsTextStackTraceAndKind) {
  const Subscription listening =
      Log::Received().Add([this](const std::string& text, const std::string& stack, LogKind kind) {
        lines.push_back({text, stack, kind});
      });
  Log::Write(LogKind::Error, "e", "at a\nat b");
  EXPECT_EQ(lines.size(), 1U) << "synchronous: the listener has run before Write returns";
  Log::Assert(false, "a");
  Log::Warning("w");
  Log::Info("i");
  Log::Exception(std::runtime_error("x"));
  EXPECT_THAT(lines, ElementsAre(Line{"e", "at a\nat b", LogKind::Error}, Line{"a", "", LogKind::Assert},
                                 Line{"w", "", LogKind::Warning}, Line{"i", "", LogKind::Info},
                                 Line{"x", "", LogKind::Exception}));
  TakeErrors();
}

TEST_F(LogTest, AListenerMayLogAndHearsItsOwnLineInsideTheFirst) {
  std::vector<std::string> order;
  const Subscription listening =
      Log::Received().Add([&](const std::string& text, const std::string& /*stack*/, LogKind /*kind*/) {
        // The marks on both sides of the inner call show nesting. A queue would give "out outer"
        // before "in inner".
        order.push_back("in " + text);
        if (text == "outer") Log::Info("inner");
        order.push_back("out " + text);
      });
  Log::Info("outer");
  EXPECT_THAT(order, ElementsAre("in outer", "in inner", "out inner", "out outer"));

  // One that answers every line with another is cut off rather than recursing without end.
  order.clear();
  // The exact depth is left open: more than one call shows that the echo was heard, and fewer than
  // 20 that it was stopped.
  int heard = 0;
  const Subscription echo = Log::Received().Add([&](const std::string&, const std::string&, LogKind) {
    ++heard;
    Log::Warning("echo");
  });
  Log::Warning("start");
  EXPECT_GT(heard, 1);
  EXPECT_LT(heard, 20);
}

TEST_F(LogTest, LinesFromOtherThreadsAreNotRaised) {
  int heard = 0;
  const Subscription listening = Log::Received().Add([&](const std::string&, const std::string&, LogKind) { ++heard; });
  // Joining at once means the worker has ended before the counter is read, so a plain int will do.
  std::thread([] { Log::Warning("from a worker"); }).join();
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(warnings.empty());
}
