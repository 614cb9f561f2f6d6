/*
 * Tests a tab bar that builds nested bars from slash-separated names. Tabs that note their calls
 * in a shared list show which of them are updated and destroyed, and in what order. A bar must be
 * initialized before it takes windows, and after `Destroy` it refuses new ones until it is started
 * again.
 */
#include "devtools/console/DebugWindowTabbar.h"

#include "support/EngineTest.h"

using namespace Halcyra;
using testing::ElementsAre;

namespace {

// Writes its calls to a list owned by the fixture, so that calls to different tabs can be compared
// as one sequence.
struct NotingTab final : IDebugWindow {
  NotingTab(std::string name, std::vector<std::string>& notes) : name(std::move(name)), notes(notes) {}
  void Destroy() override { notes.push_back("destroy " + name); }
  void Update() override { notes.push_back("update " + name); }

  std::string name;
  std::vector<std::string>& notes;
};

class DebugWindowTabbarTest : public Testing::EngineTest {
 protected:
  DebugWindowTabbarTest() { root.Init(); }

  std::shared_ptr<NotingTab> Tab(std::string name) { return std::make_shared<NotingTab>(std::move(name), notes); }
  // Gives the text of the exception, or "no failure" if the name was accepted, in which case a tab
  // has really been added.
  std::string FailureOf(std::string_view name) {
    try {
      root.RegisterWindow(name, Tab("x"));
    } catch (const std::exception& failure) {
      return failure.what();
    }
    return "no failure";
  }

  DebugWindowTabbar root;
  std::vector<std::string> notes;
};

}  // namespace

// "x/y/z" makes the bars x and y and puts the tab into y. A slash splits only when something
// follows it, so "a/" is one tab. The second name under "其他" joins the bar that the first one
// made.
TEST_F(DebugWindowTabbarTest, SlashesMakeNestedBarsAndATrailingSlashStaysInTheName) {
  root.RegisterWindow("日志", Tab("log"));
  root.RegisterWindow("其他/Lua控制台", Tab("lua"));
  root.RegisterWindow("其他/设置", Tab("settings"));
  root.RegisterWindow("a/", Tab("a/"));
  root.RegisterWindow("x/y/z", Tab("z"));
  EXPECT_THAT(root.GetDebuggerWindowNames(), ElementsAre("日志", "其他", "a/", "x"));
  auto* other = dynamic_cast<DebugWindowTabbar*>(root.InternalGetDebuggerWindow("其他").get());
  ASSERT_NE(other, nullptr);
  EXPECT_THAT(other->GetDebuggerWindowNames(), ElementsAre("Lua控制台", "设置"));
  auto* x = dynamic_cast<DebugWindowTabbar*>(root.InternalGetDebuggerWindow("x").get());
  ASSERT_NE(x, nullptr);
  EXPECT_NE(dynamic_cast<DebugWindowTabbar*>(x->InternalGetDebuggerWindow("y").get()), nullptr);

  // Only the selected path is updated.
  ASSERT_TRUE(root.InternalSelectDebuggerWindow("其他"));
  ASSERT_TRUE(other->InternalSelectDebuggerWindow("设置"));
  // An unknown name is refused and leaves the selection as it was; the update below still reaches
  // the settings tab.
  EXPECT_FALSE(root.InternalSelectDebuggerWindow("nowhere"));
  root.Update();
  EXPECT_THAT(notes, ElementsAre("update settings"));

  notes.clear();
  root.Destroy();
  // Nested bars are destroyed in place, in order of registration, so "lua" and "settings" come
  // before "a/".
  EXPECT_THAT(notes, ElementsAre("destroy log", "destroy lua", "destroy settings", "destroy a/", "destroy z"));
  EXPECT_TRUE(root.GetDebuggerWindowNames().empty());
  EXPECT_EQ(root.SelectIndex(), 0);
  EXPECT_FALSE(root.SelectWindow());
}

TEST_F(DebugWindowTabbarTest, BadNamesFailAndAnInvalidBarRegistersNothing) {
  root.RegisterWindow("a", Tab("a"));
  root.RegisterWindow("b/c", Tab("c"));
  // The message names the part that clashed. "a/b" fails at "a", a plain tab that can hold no
  // children, while "b/c" passes through the bar b and fails at "c".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "name is invalid."},  {"a", "重复注册窗口！ a"},   {"a/b", "重复注册窗口！ a"},
      {"b", "重复注册窗口！ b"}, {"b/c", "重复注册窗口！ c"},
  };
  for (const auto& [name, failure] : cases) EXPECT_EQ(FailureOf(name), failure) << name;
  EXPECT_THAT(root.GetDebuggerWindowNames(), ElementsAre("a", "b"));

  root.Destroy();
  // On a destroyed bar this logs an error and does not throw, unlike the bad names above.
  root.RegisterWindow("d", Tab("d"));
  EXPECT_THAT(TakeErrors(), ElementsAre("[DebugWindowTabbar] is invalid."));
  EXPECT_TRUE(root.GetDebuggerWindowNames().empty());
  root.Update();
  EXPECT_TRUE(notes.empty() || notes.back() != "update d");
}
