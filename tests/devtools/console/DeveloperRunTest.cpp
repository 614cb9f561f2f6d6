/*
 * Runs the packed client with the developer tools on and checks two paths from Lua into them: a
 * script error that ends up in the error log, and resource loads that end up in a table. The
 * options must be set before the launch, and the login must be passed before scripts can be run.
 * Lua code drives the tools through the manager's instance, and the results are read from the
 * drawn labels and the data folder.
 */
#include "core/diagnostics/LuaConsole.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/recorder/ResourceRecorderRuntimeGUI.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/DateTime.h"
#include "engine/base/Files.h"
#include "engine/gui/Gui.h"
#include "support/Pixels.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A developer run of the real client at 1280 by 720: the gate is open before start-up, and the login is pressed.
class DeveloperRunTest : public Testing::ClientTest {
 protected:
  DeveloperRunTest() {
    options.dev = true;
    options.width = 1280;
    options.height = 720;
    DateTime::SetNow({2025, 1, 2, 13, 5, 9, 0});
  }

  void StartDeveloperRun() {
    // `level` is a global on purpose, so that a test can change what `GetMainRoleLevel` returns.
    // `GameStop` passes the stop on to the manager, which keeps the copy of the error log.
    Pack({{"lua/lib/startup.lua", R"(
      level = 7
      function GetMainRoleLevel() return level end
      function GameStop() RuntimeGUIMgr.Instance:OnGameStop() end
      function SendInfoToLuaConsole(text) LuaConsole.szContent = LuaConsole.szContent .. "\n=> " .. text end
    )"}});
    Launch();
    Step(2);
    ASSERT_TRUE(Gui::Press("正常登陆"));
    // The instance is checked first because the root may not exist in the first frames.
    ASSERT_TRUE(StepUntil([] { return GameRoot::Instance() && Root().GetPhase() == GameRoot::Phase::Running; }));
    Step(2);
  }
  // Two frames follow so that the press is handled and the new labels are drawn before the next
  // check.
  void Press(std::string_view label) {
    ASSERT_TRUE(Gui::Press(label)) << label;
    Step(2);
  }
  std::string DataFile(std::string_view name) const { return folder.Path("data") + "/" + std::string(name); }
  /// For a look: written only where HALCYRA_TEST_PICTURES says.
  static void Screenshot(std::string_view name) {
    std::string stem(name);
    // Drops the four characters of ".png", so "console-lua.png" is saved under the stem
    // "console-lua".
    if (stem.ends_with(".png")) stem.resize(stem.size() - 4);
    Testing::SavePicture(Testing::ScreenPixels(), stem);
  }
};

}  // namespace

TEST_F(DeveloperRunTest, AScriptErrorReddensTheButtonAndReachesTheErrorLogAtTheStop) {
  StartDeveloperRun();
  EXPECT_THAT(Gui::Labels(), Contains("查看日志"));
  Screenshot("console-button.png");
  Run("print_error('the bag is broken')");
  TakeErrors();
  Step(2);
  EXPECT_THAT(Gui::Labels(), Contains("有报错！"));
  Screenshot("console-button-error.png");

  Press("有报错！");
  EXPECT_THAT(Gui::Labels(), Contains(HasSubstr("the bag is broken")));
  Screenshot("console-log.png");
  Press("其他");
  Press("Lua控制台");
  Screenshot("console-lua.png");
  Press("设置");
  Screenshot("console-settings.png");
  Press("关闭");

  Restart();
  TakeErrors();
  // The clock stands at 13:05:09, and the file name writes the hour as 01.
  EXPECT_THAT(Files::List(DataFile("ErrorLog")), ElementsAre("ErrorLog_20250102_010509.txt"));
  EXPECT_THAT(Files::Read(DataFile("ErrorLog/ErrorLog_20250102_010509.txt")), HasSubstr("the bag is broken"));
  Step(2);
  EXPECT_THAT(Gui::Labels(), Contains("有报错！")) << "the log tab keeps its entries across the restart";
}

TEST_F(DeveloperRunTest, LoadsReportedByLuaYieldTheExactTable) {
  StartDeveloperRun();
  Run("RuntimeGUIMgr.Instance:ShowResourceRecorderWindow()");
  Step(2);
  Press("Start");
  ASSERT_TRUE(ResourceRecorderRuntimeGUI::IsRecording());
  // "ui/bag" is first loaded at level 7 and again at level 9. Its row keeps the level of the first
  // use and counts 2. "fx/fire" first appears at level 9 with a count of 1, and the load without a
  // bundle name gets no row.
  Run(R"(
    local gui = RuntimeGUIMgr.Instance
    gui:OnLoadObject("ui/bag", "BagPanel", nil)
    level = 9
    gui:OnLoadObject("ui/bag", "BagItem", nil)
    gui:OnLoadObject("fx/fire", "Fire", nil)
    gui:OnLoadObject("", "Nameless", nil)
  )");
  Step(2);
  Press("Detail");
  EXPECT_THAT(Gui::Labels(), testing::IsSupersetOf({"BundleName", "AssetName", "UseCount", "fx/fire", "BagItem"}));
  Screenshot("recorder.png");
  Press("Save");
  const std::string csv = Files::Read(DataFile("Resource Recordings.csv"));
  // The time stamp differs from run to run, so it is taken from the recorder. If the row is
  // missing, "?" makes the comparison fail without reading through a null pointer.
  const std::string first =
      ResourceRecorderRuntimeGUI::Recordings().Find("ui/bag")
          ? std::to_string(ResourceRecorderRuntimeGUI::Recordings().Find("ui/bag")->firstUseTimeStamp)
          : "?";
  // The byte order mark is a literal of its own because B is a hex digit: joined to "BundleName",
  // the last escape would swallow that letter.
  EXPECT_EQ(csv,
            "\xEF\xBB\xBF"
            "BundleName,Level,FirstUseTimeStamp,UseCount\nui/bag,7," +
                first + ",2,\nfx/fire,9," + first + ",1,\n");
  Press("Stop");
  // Recording works through this callback, so after the stop later loads must no longer be
  // reported.
  EXPECT_FALSE(RuntimeGUIMgr::Instance().GetLoadObjectCallback());
}
