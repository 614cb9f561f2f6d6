/*
 * Feeds asset loads straight into the static recorder and checks its two stores: a table with one
 * entry per bundle, and a short list of the latest loads. Saving writes the table as CSV, while
 * the window's Clean button leaves the list alone. The last test covers the old console, which
 * fills its command field from preset buttons and can open the recorder window.
 */
#include "devtools/recorder/ResourceRecorderRuntimeGUI.h"

#include "devtools/DevtoolsFixture.h"
#include "devtools/recorder/ConsoleRuntimeGUI.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Files.h"
#include "engine/gui/Gui.h"

using namespace Halcyra;
using namespace Vell;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Recorder = ResourceRecorderRuntimeGUI;

class ResourceRecorderTest : public Testing::DevtoolsTest {
 protected:
  // Flattens the latest loads to "bundle asset count" rows, so one expectation covers both their
  // order and their contents.
  static std::vector<std::string> Latest() {
    std::vector<std::string> rows;
    for (const Recorder::Info& info : Recorder::LastResources()) {
      rows.push_back(fmt::format("{} {} {}", info.bundleName, info.assetName, info.useCount));
    }
    return rows;
  }
};

/// Hosts the old console, which nothing else draws.
struct OldConsoleHost final : Behaviour {
  void OnGUI() override { console.OnGUI(); }
  ConsoleRuntimeGUI console;
};

}  // namespace

TEST_F(ResourceRecorderTest, LoadsCountPerBundleFromTheirFirstUse) {
  // The fraction shows that stamps are cut to whole seconds, not rounded: 12.75 is stored as 12,
  // and 15.75 three seconds later as 15.
  Time::SetRealTime(12.75);
  Recorder::LoadAction("ui", "bag", nullptr);
  Advance(3);
  Recorder::LoadAction("ui", "shop", nullptr);
  Recorder::LoadAction("fx", "fire", nullptr);
  Recorder::LoadAction("ui", "chat", nullptr);
  // A load with an empty bundle or asset name is ignored, so the table stays at two bundles.
  for (const auto& [bundle, asset] : {std::pair{"", "a"}, std::pair{"b", ""}})
    Recorder::LoadAction(bundle, asset, nullptr);

  ASSERT_EQ(Recorder::Recordings().size(), 2U);
  const Recorder::Info& ui = *Recorder::Recordings().Find("ui");
  EXPECT_EQ(ui.useCount, 3);
  EXPECT_EQ(ui.firstUseTimeStamp, 12);
  EXPECT_EQ(ui.level, 0) << "no game, no level";
  EXPECT_EQ(ui.assetName, "chat");
  EXPECT_EQ(Recorder::Recordings().Find("fx")->firstUseTimeStamp, 15);
  // Rows keep the count as it stood at their own load: "ui bag" stays at 1 though the table has
  // reached 3.
  EXPECT_THAT(Latest(), ElementsAre("ui bag 1", "ui shop 2", "fx fire 1", "ui chat 3"));

  Recorder::Save();
  const std::string csv = Files::Read(Application::PersistentDataPath() + "/Resource Recordings.csv");
  // The byte-order mark needs its own literal: joined to the next one, the B of "BundleName" would
  // be read as another hex digit of the last escape.
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "BundleName,Level,FirstUseTimeStamp,UseCount\nui,0,12,3,\nfx,0,15,1,\n");
}

TEST_F(ResourceRecorderTest, TheRecorderKeepsTheLatest15AndCleanEmptiesOnlyTheTable) {
  Manager().ShowResourceRecorderWindow();
  Step(2);
  EXPECT_THAT(Gui::Labels(), ElementsAre("Start", "Clean", "Save")) << "drawn without the gate";
  ASSERT_TRUE(Gui::Press("Start"));
  Step(2);
  EXPECT_FALSE(Recorder::IsRecording()) << "no game's root to record for";

  // Sixteen loads into a list of 15 push out the oldest, b1, leaving b2 in front. Calling
  // LoadAction directly records even though Start was refused.
  for (int i = 1; i <= 16; ++i) Recorder::LoadAction(fmt::format("b{}", i), "a", nullptr);
  EXPECT_EQ(Recorder::LastResources().size(), 15U);
  EXPECT_EQ(Recorder::LastResources().front().bundleName, "b2");
  ASSERT_TRUE(Gui::Press("Clean"));
  Step(2);
  EXPECT_THAT(Recorder::Recordings(), IsEmpty());
  EXPECT_EQ(Recorder::LastResources().size(), 15U);
  Recorder::Stop();
  EXPECT_FALSE(Manager().GetLoadObjectCallback());
}

TEST_F(ResourceRecorderTest, TheOldConsoleFillsItsFieldFromPresetsAndCoversItsWindow) {
  Manager().ForceOpenGUI();
  OldConsoleHost& host = NewWith<OldConsoleHost>("OldConsole");
  Step(2);
  ASSERT_TRUE(Gui::Press("显示控制台"));
  Step(2);
  EXPECT_TRUE(host.console.IsConsoleShow());
  // Comparing the whole field shows that a preset replaces the previous text instead of adding to
  // it.
  for (const auto& [label, command] :
       {std::pair{"Gmlist", "/cmd gmlist 4"}, std::pair{"转职", "/gm zhuanzhi:"},
        std::pair{"跳任务", "/gm jumptotrunk:1880"}, std::pair{"热执行代码", "/cmd InsertLua "}}) {
    ASSERT_TRUE(Gui::Press(label)) << label;
    Step(2);
    EXPECT_EQ(host.console.GetGM(), command);
  }
  ASSERT_TRUE(Gui::Press("添加6件神兽装备"));
  Step(2);
  // Five line breaks separate six commands, with none after the last.
  EXPECT_EQ(std::ranges::count(host.console.GetGM(), '\n'), 5) << "a series is one command a line";
  ASSERT_TRUE(Gui::Press("跑新手资源"));
  Step(2);
  EXPECT_TRUE(Manager().GetResourceRecorder().IsShown());
}
