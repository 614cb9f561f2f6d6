/*
 * Checks how the developer windows are registered, opened and closed, and how a gate decides
 * whether they draw. A window registers under its name as it is constructed; the view manager
 * finds it by that name, and the GUI manager draws it only while the gate is open. NotingView
 * turns its callbacks into text, so that one comparison covers both their order and their number.
 * The blocker tests build its scene objects first and only then call Init.
 */
#include <array>

#include "devtools/DevtoolsFixture.h"
#include "devtools/shell/RuntimeViews.h"
#include "engine/application/Preferences.h"
#include "engine/gui/Gui.h"
#include "engine/ui/RectTransform.h"

using namespace Halcyra;
using namespace Vell;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// A window that notes its callbacks.
struct NotingView final : RuntimeBaseView {
  // The base registers the window under its name, so constructing one is enough for OpenView to
  // find it. The window keeps a reference to notes, which must outlive it.
  NotingView(std::string_view name, std::vector<std::string>& notes) : RuntimeBaseView(name), notes(notes) {}
  void OpenCallback() override { notes.push_back("open " + ViewName()); }
  void CloseCallback() override { notes.push_back("close " + ViewName()); }
  // This label is the sign that the window's content was drawn, not merely that the window counts
  // as open.
  void OnReapintWindow(int /*windowid*/) override { Gui::Label({0, 20, 200, 20}, "inside " + ViewName()); }

  std::vector<std::string>& notes;
};

class RuntimeGUIMgrTest : public Testing::DevtoolsTest {
 protected:
  /// The start-up scene's blocker, as the content lays it.
  UI::RectTransform& AddBlocker() {
    // The tests find the blocker by the path GameRoot/UILayer/RuntimeGUIBlock, so names and
    // nesting matter. Two objects switch separately: the gate decides about RuntimeGUIBlock in
    // Init, and the Block inside it follows the open window.
    GameObject& root = NewObject("GameRoot");
    GameObject& layer = NewObject("UILayer", &root.GetTransform());
    GameObject& blocker = NewObject("RuntimeGUIBlock", &layer.GetTransform());
    GameObject& block = NewObject("Block", &blocker.GetTransform());
    return block.AddComponent<UI::RectTransform>();
  }

  std::vector<std::string> notes;
};

}  // namespace

TEST_F(RuntimeGUIMgrTest, OpeningAWindowClosesTheOpenOneAndReopeningRunsBothCallbacks) {
  NotingView first("first", notes);
  NotingView second("second", notes);
  RuntimeViewMgr& views = RuntimeViewMgr::Instance();
  views.OpenView("first");
  views.OpenView("first");
  views.OpenView("second");
  // Three calls give five notes: the second call closes "first" and opens it again, and the third
  // closes "first" before "second" opens.
  EXPECT_THAT(notes, ElementsAre("open first", "close first", "open first", "close first", "open second"));
  EXPECT_FALSE(first.IsOpening());
  EXPECT_TRUE(second.IsOpening());

  notes.clear();
  views.OpenView("nowhere");
  EXPECT_THAT(TakeErrors(), ElementsAre("找不到窗口 nowhere"));
  EXPECT_TRUE(second.IsOpening()) << "an unknown name leaves the open window open";
  first.Open();
  first.Open();
  EXPECT_THAT(notes, ElementsAre("open first")) << "Open changes only this window, and only once";
  EXPECT_TRUE(second.IsOpening());
  views.CloseView("second");
  // Closing a window that is already closed runs no callback, so only one note is added.
  views.CloseView("second");
  EXPECT_THAT(notes, ElementsAre("open first", "close second"));
  // The earlier window is still alive and holds the name, so a second one under it is refused.
  EXPECT_THROW(NotingView("first", notes), std::invalid_argument);
}

TEST_F(RuntimeGUIMgrTest, TheWindowsRegisterInTheirOrderUnderTheirTitles) {
  // Called for its effect: the windows looked up below belong to the manager and are there once it
  // exists.
  Manager();
  RuntimeViewMgr& views = RuntimeViewMgr::Instance();
  for (std::string_view name : {RuntimeViewName::LOGIN, RuntimeViewName::TOOL, RuntimeViewName::GM,
                                RuntimeViewName::SCENE_EDIT, RuntimeViewName::LUA_PROFILER}) {
    ASSERT_NE(views.GetView(name), nullptr) << name;
    EXPECT_EQ(views.GetView(name)->ViewName(), name);
  }
  EXPECT_EQ(views.GetView("nowhere"), nullptr);
}

TEST_F(RuntimeGUIMgrTest, ScriptsOpenTheGateThroughTheSingletonsClass) {
  // Asked before this test calls Manager(), so Instance has to work from the scripts alone; the
  // gate starts closed.
  EXPECT_FALSE(Eval<bool>("Halcyra.Singleton_RuntimeGUIMgr.Instance:IsGUIOpening()"));
  Run("Halcyra.Singleton_RuntimeGUIMgr.Instance:ForceOpenGUI()");
  // C++ and the shorter class name both see the gate that the script opened, so all of them reach
  // one manager.
  EXPECT_TRUE(Manager().IsGUIOpening());
  EXPECT_TRUE(Eval<bool>("RuntimeGUIMgr.Instance:IsGUIOpening()"));
}

TEST_F(RuntimeGUIMgrTest, WithTheGateClosedNothingDraws) {
  NotingView view("first", notes);
  // The window counts as open although nothing is drawn; once the gate opens, its content appears
  // without another OpenView.
  RuntimeViewMgr::Instance().OpenView("first");
  Step(2);
  EXPECT_TRUE(Gui::Labels().empty());
  EXPECT_FALSE(Manager().IsGUIOpening());

  // Called twice to show that it opens the gate and does not toggle it.
  Manager().ForceOpenGUI();
  Manager().ForceOpenGUI();
  Step(2);
  EXPECT_TRUE(Manager().IsGUIOpening());
  EXPECT_THAT(Gui::Labels(), IsSupersetOf({"GM调试", "工具箱", "inside first", "关闭窗口"}));
}

TEST_F(RuntimeGUIMgrTest, TheTopBarOpensOneWindowAtATime) {
  Manager().ForceOpenGUI();
  Step(2);
  ASSERT_TRUE(Gui::Press("GM调试"));
  Step(2);
  EXPECT_TRUE(RuntimeViewMgr::Instance().GetView(RuntimeViewName::GM)->IsOpening());
  ASSERT_TRUE(Gui::Press("工具箱"));
  Step(2);
  EXPECT_FALSE(RuntimeViewMgr::Instance().GetView(RuntimeViewName::GM)->IsOpening());
  EXPECT_TRUE(RuntimeViewMgr::Instance().GetView(RuntimeViewName::TOOL)->IsOpening());
  ASSERT_TRUE(Gui::Press("关闭窗口"));
  Step(2);
  EXPECT_FALSE(RuntimeViewMgr::Instance().GetView(RuntimeViewName::TOOL)->IsOpening());
}

TEST_F(RuntimeGUIMgrTest, TheBlockerCoversTheOpenWindowAndGoesWhenItCloses) {
  UI::RectTransform& block = AddBlocker();
  // The gate has to open before Init, which leaves the blocker inactive when it finds the gate
  // closed.
  Manager().ForceOpenGUI();
  Manager().Init();
  EXPECT_TRUE(GameObject::Find("GameRoot/UILayer/RuntimeGUIBlock")->ActiveSelf());
  RuntimeViewMgr::Instance().OpenView(RuntimeViewName::GM);
  Step(2);
  ASSERT_TRUE(block.GetGameObject().ActiveSelf());
  EXPECT_EQ(block.SizeDelta(), Vector2(700, 400));
  // A screen of 1280 by 720 would give (290, -210). The y is negative because anchored positions
  // count upwards, while the window's offset counts down from the top.
  EXPECT_EQ(block.AnchoredPosition(), Vector2((width - 700) / 2.0F, -((height - 300) / 2.0F)))
      << "the window is centred as if it were 300 high";

  RuntimeViewMgr::Instance().CloseAll();
  Step();
  EXPECT_FALSE(block.GetGameObject().ActiveSelf());
}

TEST_F(RuntimeGUIMgrTest, TheBlockerStaysAwayWhileTheGateIsClosed) {
  UI::RectTransform& block = AddBlocker();
  // Kept to show that asking for a rectangle directly changes nothing while the gate is closed.
  const Vector2 size = block.SizeDelta();
  Manager().Init();
  EXPECT_FALSE(GameObject::Find("GameRoot/UILayer/RuntimeGUIBlock")) << "inactive, so not found";
  Manager().GetGUIBlock().ShowRect({0, 0, 10, 10}, 1);
  EXPECT_EQ(block.SizeDelta(), size);
}

TEST_F(RuntimeGUIMgrTest, DeletingTheDeveloperSwitchesKeepsTheOtherStoredValues) {
  constexpr std::array deleted = {"is_local_windows_debug_exe_quick_login",
                                  "is_local_windows_debug_exe_lua",
                                  "local_windows_debug_exe_net_speed",
                                  "local_windows_debug_exe_query_url",
                                  "local_windows_debug_exe_agent_id",
                                  "is_local_windows_debug_exe_lua_ab",
                                  "is_local_windows_debug_check"};
  // The first key begins with a complete deleted key, is_local_windows_debug_exe_lua, so deleting
  // by prefix would take it as well.
  constexpr std::array kept = {"is_local_windows_debug_exe_lua_profiler", "is_quick_login", "quick_login_user_name"};
  for (const char* key : deleted) Preferences::SetString(key, "1");
  for (const char* key : kept) Preferences::SetString(key, "1");
  RuntimeGUIMgr::DelAllCache();
  for (const char* key : deleted) EXPECT_FALSE(Preferences::HasKey(key)) << key;
  for (const char* key : kept) EXPECT_TRUE(Preferences::HasKey(key)) << key;
}

TEST_F(RuntimeGUIMgrTest, LoadedObjectsReachTheObserverOnlyWhileOneIsSet) {
  std::vector<std::string> seen;
  // No observer is set yet: this load has to pass without a call and is not kept for the one set
  // next.
  Manager().OnLoadObject("b", "a", nullptr);
  Manager().SetLoadObjectCallback([&](const std::string& bundle, const std::string& asset, const Ref<Object>&) {
    seen.push_back(bundle + "/" + asset);
  });
  Manager().OnLoadObject("ui", "bag", nullptr);
  EXPECT_THAT(seen, ElementsAre("ui/bag"));
}
