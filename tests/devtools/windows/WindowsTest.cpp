/*
 * Runs the developer windows inside the real client and checks what their buttons cause: commands
 * handed to scripts, script files unpacked or run, profiles sent to a viewer. The start-up script
 * supplies a GM entry that appends to a Lua list, and Commands reads and empties that list.
 * Buttons are pressed by their drawn labels, so the gate and the window must be open first.
 * Downloads, connections and restarts take frames, so the tests wait for them with StepUntil.
 */
#include <atomic>
#include <thread>

#include "core/startup/GameRoot.h"
#include "devtools/Register.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "devtools/windows/RuntimeGmView.h"
#include "devtools/windows/RuntimeLuaProfilerView.h"
#include "devtools/windows/RuntimeReconnect.h"
#include "devtools/windows/RuntimeToolView.h"
#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/gui/Gui.h"
#include "server/HttpServer.h"
#include "server/Listener.h"
#include "support/Pixels.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The real client at 1280 by 720 with the developer gate open, and scripts whose GM entry notes each command.
class WindowsTest : public Testing::ClientTest {
 protected:
  WindowsTest() {
    options.width = 1280;
    options.height = 720;
  }

  void StartWith(Source files = {}) {
    // Replaces a start-up script that the caller may have passed and keeps the other files. Busy
    // gives the profiler a named function to report.
    files["lua/lib/startup.lua"] = R"(
      commands = {}
      function ExecuteGm(gm) commands[#commands + 1] = gm end
      function Busy(n) local s = 0 for i = 1, n do s = s + i end return s end
    )";
    Start(files);
    // With the gate closed no window draws, and Press would find no label.
    RuntimeGUIMgr::Instance().ForceOpenGUI();
    Step(2);
  }
  // Lua lists count from 1. The list is emptied after reading, so a check sees only the commands
  // sent since the last call.
  std::vector<std::string> Commands() {
    std::vector<std::string> seen;
    const int count = Eval<int>("#commands");
    for (int i = 1; i <= count; ++i) seen.push_back(Eval<std::string>("commands[" + std::to_string(i) + "]"));
    Run("commands = {}");
    return seen;
  }
  void Open(std::string_view name) {
    RuntimeViewMgr::Instance().OpenView(name);
    Step(2);
  }
  void Press(std::string_view label) {
    // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
    ASSERT_TRUE(Gui::Press(label)) << label;
    Step(2);
  }
  static RuntimeGmView& Gm() { return RuntimeGUIMgr::Instance().GetGmView(); }
  std::string DataFile(std::string_view name) const { return folder.Path("data") + "/" + std::string(name); }
  // Pictures to look at; none of the checks reads them back.
  static void Screenshot(std::string_view name) {
    Files::Write("/tmp/halcyra-shots/" + std::string(name), Testing::ScreenPixels().EncodePng());
  }
};

}  // namespace

TEST_F(WindowsTest, TheCommandFieldGoesToTheScriptsAndLuaDebugUnpacksTheCachedScripts) {
  StartWith();
  Open(RuntimeViewName::GM);
  Screenshot("gm.png");
  // An empty field is sent as well, as an empty command.
  for (const char* text : {"/gm addday:", ""}) {
    Gm().SetGMbarStr(text);
    Press("发送命令");
    EXPECT_THAT(Commands(), ElementsAre(text));
  }

  const std::string script = "-- 你好\r\nreturn {answer = 42}\n\0tail";
  // Unpacking drops the prefix Assets/Game/LuaBundle and the ending .bytes, so the first entry
  // becomes Lua/lib/answer.lua. The second entry's name climbs upwards, and no file called escape
  // may turn up in the data folder.
  const std::string good = BundleArchive::Pack({{"Assets/Game/LuaBundle/lib/answer.lua.bytes", script},
                                                {"Assets/Game/LuaBundle/../../../escape.lua.bytes", "x"}});
  const std::string other = BundleArchive::Pack({{"Assets/Game/LuaBundle/other.lua.bytes", "o"}});
  const std::string cache = DataFile("BundleCache/LuaAssetBundle");
  const std::string goodDigest = Md5::Of(good).ToString();
  // A cached bundle is named by its list name, a dash and its digest. This digest is in upper case
  // here and in the list, and still has to match.
  Files::Write(cache + "/lua/main-" + Strings::ToUpper(goodDigest), good);
  Files::Write(cache + "/lua/other-" + Md5::Of(other).ToString(), other);
  Files::Write(cache + "/lua/../../evil-" + Md5::Of(other).ToString(), other);
  // After the good entry come a digest that is not the file's, a name that climbs upwards, a
  // digest that is too short, a file that does not exist, a name outside lua/ and lines that are
  // no pair of name and digest. Both kinds of line ending occur.
  Files::Write(cache + "/lua_md5_list.txt", "lua/main " + Strings::ToUpper(goodDigest) + "\r\n" +  //
                                                "lua/other 00000000000000000000000000000000\n" + "lua/../../evil " +
                                                Md5::Of(other).ToString() + "\n" + "lua/short abc\n" + "lua/absent " +
                                                goodDigest + "\n" + "luajit/skip " + goodDigest + "\n" + "one part\n" +
                                                "\n");
  Gm().SetGMbarStr(std::string(RuntimeGmView::luaDebugCommand));
  Press("发送命令");
  EXPECT_THAT(Commands(), IsEmpty()) << "the command never reaches the scripts";
  EXPECT_EQ(Files::Read(DataFile("Lua/lib/answer.lua")), script) << "the script's exact bytes";
  EXPECT_THAT(Files::List(folder.Path("data")), Not(Contains(HasSubstr("escape"))));
  EXPECT_FALSE(Files::Exists(DataFile("Lua/other.lua"))) << "a digest that does not match";
  const std::vector<std::string> errors = TakeErrors();
  // Entries that are refused do not stop the run: it still ends with its completion message.
  EXPECT_EQ(errors.size(), 5U) << testing::PrintToString(errors);
  EXPECT_THAT(infos, Contains(HasSubstr("解析完成")));

  // The field still holds the debug command from the last press, so the button alone runs it
  // again, this time without the list.
  Files::Remove(cache + "/lua_md5_list.txt");
  Press("发送命令");
  EXPECT_THAT(TakeErrors(), ElementsAre("找不到Md5文件 " + cache + "/lua_md5_list.txt"));
}

TEST_F(WindowsTest, TheConfiguredListShowsFourButtonsARowAndRunsAutomaticItemsInOrder) {
  // auto_execute is the text "true", not a boolean. The fifth item has two commands, to show that
  // both run and in which order.
  StartWith({{"lua/config/gm_command_list.lua", R"(
    local items = {}
    for i = 1, 4 do items[i] = {btn_name = "item" .. i, gm = {{command = "/gm item" .. i}}} end
    items[5] = {btn_name = "auto", auto_execute = "true", gm = {{command = "/gm one"}, {command = "/gm two"}}}
    return {gm_command_list = items}
  )"}});
  Open(RuntimeViewName::GM);
  ASSERT_TRUE(Gm().GmItems());
  EXPECT_EQ(Gm().GmItems()->size(), 5U);
  EXPECT_THAT(Gui::Labels(), Contains("GM获得")) << "with the toggle off the built-in rows show";
  Press("是否使用外部命令");
  ASSERT_TRUE(Gm().IsUseFileGM());
  EXPECT_THAT(Gui::Labels(), Not(Contains("GM获得")));
  Screenshot("gm-configured.png");
  const Vector2 first = *Gui::Locate("item1");
  EXPECT_EQ(Gui::Locate("item4")->y, first.y);
  // The fourth button is three columns to the right: 3 * 160 = 480, with up to 24 for the margins.
  EXPECT_NEAR(Gui::Locate("item4")->x - first.x, 3 * 160, 3 * 8) << "160 wide, and the buttons' margins";
  // Locate counts y from the bottom of the screen, so a lower row has the smaller y.
  EXPECT_LT(Gui::Locate("auto")->y, first.y) << "the fifth starts the second row";
  EXPECT_EQ(Gui::Locate("auto")->x, first.x);

  // Without auto_execute a press only puts the command into the field.
  Press("item2");
  EXPECT_EQ(Gm().GmContent(), "/gm item2");
  EXPECT_THAT(Commands(), IsEmpty());
  Press("auto");
  // The index counts from 0, so the fifth item is 4. The field shows the first of its commands,
  // though both were sent.
  EXPECT_EQ(Gm().CurGmIndex(), 4);
  EXPECT_EQ(Gm().GmContent(), "/gm one");
  EXPECT_THAT(Commands(), ElementsAre("/gm one", "/gm two"));
}

TEST_F(WindowsTest, TheBuiltInButtonsFillRunOrRunAndClose) {
  StartWith();
  Open(RuntimeViewName::GM);
  EXPECT_FALSE(Gm().GmItems()) << "no configuration module";
  TakeErrors();
  // Three kinds of button follow: one that only fills the field, one that sends its commands and
  // leaves field and window as they are, and two that send and then close the window.
  Press("Gmlist");
  EXPECT_EQ(Gm().GmContent(), "/cmd gmlist 4");
  Press("添加6件神兽装备");
  EXPECT_THAT(Commands(), ElementsAre("/gm additem:22544 1 0", "/gm additem:22550 1 0", "/gm additem:22556 1 0",
                                      "/gm additem:22562 1 0", "/gm additem:22568 1 0", "/gm additem:23626 1 0"));
  EXPECT_EQ(Gm().GmContent(), "/cmd gmlist 4");
  EXPECT_TRUE(Gm().IsOpening());
  Press("一键快速跑新手");
  EXPECT_THAT(Commands(), ElementsAre("/gm changespeed:2500", "/gm changegongji:9999999999"));
  EXPECT_FALSE(Gm().IsOpening());
  // The last button closed the window, so it has to be opened again before its next label can be
  // pressed.
  Open(RuntimeViewName::GM);
  Press("切换角色");
  EXPECT_THAT(Commands(), ElementsAre("/cmd back_role"));
  EXPECT_FALSE(Gm().IsOpening());
  TakeErrors();
}

TEST_F(WindowsTest, TheToolWindowSetsCullingAndRunsOnlyMatchingRemoteScripts) {
  Loopback::HttpServer server;
  // Counts its own runs, so a script that was refused (nil) and one that ran twice (2) both differ
  // from a single run.
  const std::string remote = "remoteRan = (remoteRan or 0) + 1";
  server.Route("/dev/test.lua", remote);
  Files::Write(folder.Path("local.lua"), "localRan = true");
  StartWith();
  Settings::Set("devLocalLuaPath", folder.Path("local.lua"));
  Open(RuntimeViewName::TOOL);
  Screenshot("tool.png");
  const RuntimeToolView& tool = RuntimeGUIMgr::Instance().GetToolView();
  EXPECT_EQ(tool.CullDistanceFactorText(), "-1") << "no optimiser in the scene";
  // The starting state is read, not assumed. The button names the action, so its label is the
  // opposite of the state.
  const bool enabled = tool.IsCullEnable();
  Press(enabled ? "关闭场景裁剪" : "打开场景裁剪");
  EXPECT_NE(tool.IsCullEnable(), enabled);
  EXPECT_THAT(Gui::Labels(), Contains(enabled ? "打开场景裁剪" : "关闭场景裁剪"));

  Press("LocalLua");
  EXPECT_TRUE(Eval<bool>("localRan"));

  Press("RemoteLua");
  EXPECT_THAT(server.Requests(), IsEmpty()) << "no address set";
  Settings::Set("devRemoteLuaUrl", server.Url("/dev/test.lua"));
  Settings::Set("devRemoteLuaMd5", "0123456789abcdef0123456789abcdef");
  Press("RemoteLua");
  // The answer takes frames to arrive, so the test steps until something is logged; the script
  // must not have run by then.
  ASSERT_TRUE(StepUntil([&] { return !TakeErrors().empty(); })) << "a digest mismatch is logged";
  EXPECT_FALSE(Eval<std::optional<int>>("remoteRan"));
  // The digest is that of the exact text the server sends, and upper case has to match too.
  Settings::Set("devRemoteLuaMd5", Strings::ToUpper(Md5::Of(remote).ToString()));
  Press("RemoteLua");
  ASSERT_TRUE(StepUntil([&] { return Eval<std::optional<int>>("remoteRan").has_value(); }));
  EXPECT_EQ(Eval<int>("remoteRan"), 1);

  Press("LuaProfiler");
  EXPECT_TRUE(RuntimeGUIMgr::Instance().GetLuaProfilerView().IsOpening());
}

TEST_F(WindowsTest, TheProfilerReportsToALoopbackViewerAndFollowsItsSwitchAcrossRestarts) {
  Loopback::Listener viewer;
  StartWith();
  Settings::Set("luaProfilerPort", viewer.Port());
  RuntimeLuaProfilerView& profiler = RuntimeGUIMgr::Instance().GetLuaProfilerView();
  // This call obeys the stored switch, so with the switch unset the profiler stays closed.
  RuntimeGUIMgr::Instance().TryOpenLuaProfiler();
  EXPECT_FALSE(profiler.IsProfilerOpen()) << "the stored switch is off";

  Open(RuntimeViewName::LUA_PROFILER);
  Screenshot("lua-profiler.png");
  Press("开始调试(须重启)");
  EXPECT_EQ(Preferences::GetInt(std::string(RuntimeLuaProfilerView::switchKey)), 1);
  // The press restarts the game. The root's Instance is tested for null before its phase is read,
  // since it may be gone in between.
  ASSERT_TRUE(StepUntil([] { return GameRoot::Instance() && Root().GetPhase() == GameRoot::Phase::Running; }));
  Run("RuntimeGUIMgr.Instance:TryOpenLuaProfiler()");
  ASSERT_TRUE(profiler.IsProfilerOpen());
  EXPECT_TRUE(profiler.IsConnecting());
  std::string heard;
  std::atomic<bool> ended = false;
  // Accept and ReadToEnd wait, so they run on their own thread while this one keeps stepping
  // frames. The text is written only there and read here only after ended was seen as true, and
  // the atomic orders the two.
  std::thread reader([&] {
    if (const std::unique_ptr<Loopback::Connection> connection = viewer.Accept()) heard = connection->ReadToEnd();
    ended = true;
  });
  // Runs even when an ASSERT leaves the test early. Close comes before join to let go of a reader
  // that still waits in Accept; a std::thread destroyed without a join would end the program.
  const ScopeExit joined([&] {
    viewer.Close();
    reader.join();
  });
  ASSERT_TRUE(StepUntil([&] { return profiler.Client().IsConnected(); })) << "the viewer answers";
  // Two calls with time between them, so that there is something to report under the name Busy.
  Run("Busy(10)");
  Advance(1.5F);
  Run("Busy(20)");
  Step(5);
  Open(RuntimeViewName::LUA_PROFILER);
  // Pausing ends the connection, which lets ReadToEnd return and the reader set ended.
  Press("暂停调试");
  EXPECT_FALSE(profiler.IsConnecting());
  ASSERT_TRUE(StepUntil([&] { return ended.load(); })) << "the viewer hears the end of the connection";
  EXPECT_THAT(heard, testing::StartsWith("profile "));
  EXPECT_THAT(heard, HasSubstr("\tBusy\t"));
  EXPECT_THAT(Gui::Labels(), Contains("继续调试"));

  // Stopping clears the stored switch, so after the restart the call that opened the profiler
  // before leaves it closed.
  Press("停止调试(须重启)");
  EXPECT_FALSE(profiler.IsProfilerOpen());
  ASSERT_TRUE(StepUntil([] { return GameRoot::Instance() && Root().GetPhase() == GameRoot::Phase::Running; }));
  Run("RuntimeGUIMgr.Instance:TryOpenLuaProfiler()");
  EXPECT_FALSE(profiler.IsProfilerOpen());
  // 1 + 2 + 3 = 6: the function from the start-up script still answers.
  EXPECT_EQ(Eval<int>("Busy(3)"), 6) << "the game's state lives on";
}

TEST_F(WindowsTest, EditedScriptsBecomeModuleNamesOnce) {
  StartWith();
  RuntimeReconnect& reconnect = RuntimeReconnect::Instance();
  const std::string lua = folder.Path("tree/lua");
  reconnect.SetLuaDir(lua);
  Files::Write(lua + "/a/b.lua", "-- b");
  Files::Write(lua + "/c.lua", "-- c");
  Files::Write(lua + "/d.txt", "-- not a script");
  std::vector<std::string> names;
  // The first scan has no recorded times and lists both scripts, relative to the folder and
  // without their ending. It records the times as it goes, so the second scan finds nothing.
  reconnect.GetNeedUpdateList(names);
  EXPECT_THAT(names, ElementsAre("a/b", "c"));
  names.clear();
  reconnect.GetNeedUpdateList(names);
  EXPECT_THAT(names, IsEmpty());
  EXPECT_EQ(reconnect.GetHotupdateList(), "");
  // The times are set by hand, so the change does not depend on the clock's resolution. c.lua goes
  // first to show that the result does not follow the order of the edits.
  for (const char* file : {"/c.lua", "/a/b.lua"}) {
    std::filesystem::last_write_time(lua + file, std::filesystem::file_time_type(std::chrono::seconds(5000)));
  }
  // In this form the folders are joined by dots, and a bar follows each name, the last one too.
  EXPECT_EQ(reconnect.GetHotupdateList(), "a.b|c|") << "in recording order";
  EXPECT_EQ(reconnect.GetHotupdateList(), "");

  // Takes the place of the scripts' reconnect entry and only sets a flag, so the test sees the
  // call without a real reconnect.
  Run("function ExecuteQuickReconnect() reconnected = true end");
  RuntimeReconnect::Reconnect();
  EXPECT_TRUE(Eval<bool>("reconnected"));
}
