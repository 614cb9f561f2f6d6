/*
 * Tests the developer's editor tools from both ends: what they keep in C++ and in the preferences,
 * and what reaches the scripts. A small Lua startup script stands in for the game's side and
 * records each call in the tables gms, reloads and restarts, which the tests read back with Eval.
 * Edit changes scripts in the source tree that the hot update and the quick restart walk, so a
 * test first takes the write times as a baseline and edits afterwards. Commands reach the stored
 * history while the game runs; otherwise they stay in memory.
 */
#include <filesystem>

#include "devtools/editor/DeveloperGm.h"
#include "devtools/editor/DeveloperHotupdate.h"
#include "devtools/editor/DeveloperQuickLogin.h"
#include "devtools/editor/DeveloperQuickRestart.h"
#include "engine/application/Preferences.h"
#include "engine/gui/Gui.h"
#include "engine/input/InputEvent.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/Behaviour.h"
#include "support/client/ClientTest.h"

using namespace Halcyra;
using namespace Vell;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The scripts' side of the editor tools: what the GM entry, the reload and the quick restart were handed.
constexpr std::string_view Startup = R"lua(
  gms, reloads, restarts = {}, {}, {}
  function ExecuteGm(text) gms[#gms + 1] = text end
  function ExecuteHotUpdate(name) reloads[#reloads + 1] = name end
  function ExecuteQuickRestart(names) restarts[#restarts + 1] = names end
)lua";

/// Hands each key released in a GUI pass to the GM command line, as the editor's console does.
struct GmConsole final : Behaviour {
  // Keeps the answer of OnKeyUp for each released key, so a test can tell keys the command line
  // used from those it left alone. Outside an event the pointer is null and the pass is ignored.
  void OnGUI() override {
    const InputEvent* event = Gui::CurrentEvent();
    if (event && event->kind == InputEvent::Kind::KeyUp) handled.push_back(DeveloperGm::OnKeyUp());
  }
  std::vector<bool> handled;
};

class DeveloperToolsTest : public Testing::ClientTest {
 protected:
  // Points the client at the folder that Edit writes to; this has to be in the options before the
  // game starts.
  DeveloperToolsTest() { options.source = folder.Path("source"); }

  void StartGame() { Start({{"lua/lib/startup.lua", std::string(Startup)}}); }

  /// Writes a script of the source tree, with a write time that no earlier walk can have seen.
  void Edit(const std::string& path, std::string_view text) {
    const std::string file = folder.Write("source/lua/" + path, text);
    // Two writes in quick succession can carry the same time on a file system with coarse stamps.
    // The growing offset, one second for the first edit and two for the second, makes them differ.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(++edits));
  }

  // Reads the history straight from the preferences, past DeveloperGm, so that memory and storage
  // are checked apart.
  static std::vector<std::string> StoredHistory() {
    std::vector<std::string> entries;
    for (int index = 0; index < Preferences::GetInt("history_gm_count"); ++index) {
      entries.push_back(Preferences::GetString("history_gm_" + std::to_string(index)));
    }
    return entries;
  }
  static void Execute(const std::string& command) {
    DeveloperGm::SetGmContent(command);
    DeveloperGm::ExecuteGm();
  }

  int edits = 0;
};

}  // namespace

TEST_F(DeveloperToolsTest, TheHistoryKeepsTheNewest21CommandsAndReloadsThemInOrder) {
  StartGame();
  std::vector<std::string> newest;
  for (int index = 0; index < 25; ++index) {
    Execute("/cmd " + std::to_string(index));
    // Of the 25 commands, numbers 4 to 24 are the newest 21.
    if (index >= 4) newest.push_back("/cmd " + std::to_string(index));
  }
  // Repeats the newest command: the history stays as it is, but the script still runs it, which
  // makes 26 calls.
  Execute("/cmd 24");
  EXPECT_EQ(DeveloperGm::History(), newest) << "a repeated command adds no entry";
  EXPECT_EQ(StoredHistory(), newest);
  EXPECT_EQ(Eval<int>("#gms"), 26);
  EXPECT_EQ(Eval<std::string>("gms[26]"), "/cmd 24");

  // Reloads twice, since a reload that appended would leave 42 entries. The index then stands on
  // the last of the 21, which is 20.
  DeveloperGm::ReloadHistory();
  DeveloperGm::ReloadHistory();
  EXPECT_EQ(DeveloperGm::History(), newest) << "a reload replaces the history";
  EXPECT_EQ(DeveloperGm::HistoryIndex(), 20);
  EXPECT_EQ(DeveloperGm::GetLastGm(), "/cmd 24");
}

TEST_F(DeveloperToolsTest, AFirstCommandAddsToTheStoredHistoryInsteadOfReplacingIt) {
  // Stored before the game starts, as an earlier session would leave it. The empty entry in the
  // middle is dropped when the history is read.
  Preferences::SetInt("history_gm_count", 3);
  Preferences::SetString("history_gm_0", "/a");
  Preferences::SetString("history_gm_1", "");
  Preferences::SetString("history_gm_2", "/c");
  StartGame();
  Execute("/d");
  EXPECT_THAT(StoredHistory(), ElementsAre("/a", "/c", "/d"));
}

TEST_F(DeveloperToolsTest, CommandsWhileTheGameIsNotRunningStayInMemory) {
  // Packs without starting, so no game is running when the commands are given.
  Pack();
  Execute("/offline");
  EXPECT_THAT(DeveloperGm::History(), ElementsAre("/offline"));
  EXPECT_FALSE(Preferences::HasKey("history_gm_count"));
  Execute("");
  EXPECT_THAT(DeveloperGm::History(), ElementsAre("/offline", ""));
}

TEST_F(DeveloperToolsTest, UpAndDownWalkTheHistoryAndReturnRunsTheLine) {
  StartGame();
  for (const char* command : {"/one", "/two", "/three"}) Execute(command);
  GmConsole& console = NewWith<GmConsole>("Console");
  // The frames after the press let the key's release reach OnGUI, as the command line acts on the
  // release.
  const auto Press = [&](KeyCode key) {
    SimulatedInput::PressKey(key);
    Step(2);
  };
  Press(KeyCode::DownArrow);
  EXPECT_EQ(DeveloperGm::GmContent(), "/three") << "Down at the newest changes nothing";
  Press(KeyCode::UpArrow);
  Press(KeyCode::UpArrow);
  Press(KeyCode::UpArrow);
  EXPECT_EQ(DeveloperGm::GmContent(), "/one") << "Up at the oldest changes nothing";
  Press(KeyCode::DownArrow);
  EXPECT_EQ(DeveloperGm::GmContent(), "/two");
  Press(KeyCode::Return);
  Press(KeyCode::A);
  // Up and Down count as handled even at the ends of the history, where the line does not change;
  // the letter key does not.
  EXPECT_THAT(console.handled, ElementsAre(true, true, true, true, true, true, false));
  EXPECT_EQ(Eval<std::string>("gms[#gms]"), "/two");
  EXPECT_EQ(DeveloperGm::GetLastGm(), "/two");
}

TEST_F(DeveloperToolsTest, AnEditedScriptReachesLuaAsItsModuleNameOnce) {
  Edit("a/b.lua", "return 1");
  Edit("c.lua", "return 2");
  folder.Write("source/lua/notes.txt", "not a script");
  StartGame();
  // Takes the write times of the tree as it is now; later runs compare against them.
  DeveloperHotupdate::CacheAllFileModifyTime();
  DeveloperHotupdate::StartHotupdate();
  EXPECT_EQ(Eval<int>("#reloads"), 0) << "nothing was edited after the walk";

  Edit("a/b.lua", "return 3");
  DeveloperHotupdate::StartHotupdate();
  EXPECT_EQ(Eval<int>("#reloads"), 1);
  EXPECT_EQ(Eval<std::string>("reloads[1]"), "a.b");
  DeveloperHotupdate::StartHotupdate();
  EXPECT_EQ(Eval<int>("#reloads"), 1) << "each edit is reported once";
  EXPECT_THAT(warnings, Contains("Hotupdate Fail"));

  Edit("a/b.lua", "return 4");
  // This script is new since the baseline and is reported like an edited one. The restart gets
  // both names in one string, each followed by a bar.
  Edit("d/e/f.lua", "return 5");
  DeveloperQuickRestart::Restart();
  EXPECT_EQ(Eval<std::string>("restarts[1]"), "a.b|d.e.f|");
  DeveloperQuickRestart::Restart();
  EXPECT_EQ(Eval<std::string>("restarts[2]"), "") << "nothing changed since";
}

TEST_F(DeveloperToolsTest, MissingScriptFunctionsFailAndScriptErrorsReachTheCaller) {
  Start({{"lua/lib/startup.lua", "function ExecuteHotUpdate(name) error('broken ' .. name) end"}});
  DeveloperHotupdate::CacheAllFileModifyTime();
  // The startup script defines no ExecuteQuickRestart, so the restart ends in a warning.
  DeveloperQuickRestart::Restart();
  EXPECT_THAT(warnings, Contains("QuickRestart Fail"));
  Edit("x.lua", "return 1");
  // The script's own error is both logged and thrown on to the caller.
  EXPECT_THROW(DeveloperHotupdate::StartHotupdate(), std::exception);
  EXPECT_THAT(TakeErrors(), Contains("Hotupdate Error"));
}

TEST_F(DeveloperToolsTest, QuickLoginSettingsShareTheLoginWindowsKeys) {
  Pack();
  EXPECT_EQ(DeveloperQuickLogin::ServerId(), "1");
  EXPECT_EQ(DeveloperQuickLogin::UserName(), "");
  DeveloperQuickLogin::SetUserName("tester");
  DeveloperQuickLogin::SetServerId("7");
  DeveloperQuickLogin::SetUiPath("/ui");
  EXPECT_EQ(Preferences::GetString("quick_login_user_name"), "tester");
  EXPECT_EQ(Preferences::GetString("quick_login_server_id"), "7");
  EXPECT_EQ(DeveloperQuickLogin::UiPath(), "/ui");
  EXPECT_THAT(DeveloperQuickLogin::DocPath(), IsEmpty());
}
