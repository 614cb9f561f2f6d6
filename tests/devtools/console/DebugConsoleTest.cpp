/*
 * Drives the developer console as a player would: lines are logged, labels are pressed, frames are
 * stepped, and then the list, the drawn labels and the files on disk are compared. The fixture
 * starts the manager in its constructor; after a stop or a renewed engine a test must call `Open`
 * again before lines are heard. The error total and the text waiting for the file are static, so
 * they outlast a stop, while the list belongs to the log tab. The clock is set by hand, which
 * makes row times and file names predictable.
 */
#include <filesystem>

#include "core/diagnostics/LuaConsole.h"
#include "devtools/DevtoolsFixture.h"
#include "devtools/console/ConsoleRuntimeWindow.h"
#include "devtools/console/DebugRuntimeGUI.h"
#include "devtools/console/LuaConsoleGUI.h"
#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/application/FileOpener.h"
#include "engine/application/Preferences.h"
#include "engine/base/Files.h"
#include "engine/gui/Gui.h"
#include "engine/input/Clipboard.h"
#include "support/Pixels.h"

using namespace Halcyra;
using namespace Vell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// Hands frames and GUI passes to the developer GUI in an engine made anew.
struct ConsoleHost final : Behaviour {
  void OnUpdate() override { RuntimeGUIMgr::Instance().Update(); }
  void OnGUI() override { RuntimeGUIMgr::Instance().OnGUI(); }
};

class DebugConsoleTest : public Testing::DevtoolsTest {
 protected:
  DebugConsoleTest() { Open(); }

  // Also used to start again after a stop. It sets the clock back to 13:05:09 each time, whatever
  // a test set before.
  void Open() {
    DateTime::SetNow({2025, 1, 2, 13, 5, 9, 0});
    Manager().ForceOpenGUI();
    Manager().Init();
  }
  DebugRuntimeGUI& Console() { return Manager().GetDebugGUI(); }
  ConsoleRuntimeWindow& LogTab() { return Console().LogWindow(); }
  std::string LogFile() const { return folder.Path("data") + "/debug_log.txt"; }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const DebugLogItem& item : LogTab().Logs()) texts.push_back(item.LogMessage());
    return texts;
  }
  std::vector<std::string> ErrorLogs() {
    std::vector<std::string> names;
    for (const std::string& name : Files::List(folder.Path("data") + "/ErrorLog")) names.push_back(name);
    return names;
  }
  /// The drawn row of a message: its time and first line.
  static std::string RowOf(std::string_view firstLine) {
    // Only the hour and minute are compared, so the seconds may differ. The result is never empty,
    // so a failed press names "no row" as the label.
    for (const std::string& label : Gui::Labels()) {
      if (label.starts_with("[13:05:") && label.ends_with("] " + std::string(firstLine))) return label;
    }
    return "no row";
  }
  /// Opens the full window and steps until it is drawn.
  void OpenWindow() {
    Step(2);
    // The button's label depends on whether an error was logged, so both are tried, and the second
    // only if the first is not there. A failed ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(Gui::Press("查看日志") || Gui::Press("有报错！"));
    Step(2);
    ASSERT_TRUE(Console().ShowFullWindow());
  }
};

}  // namespace

// The limit of 99 holds for each kind apart, so 100 errors leave the 99 warnings and the one info
// line alone. The errors are e1 to e98, the assert and the exception, 100 in all, and e1 drops
// out.
TEST_F(DebugConsoleTest, EachKindKeepsItsLatest99AndAssertsAndExceptionsCountAsErrors) {
  for (int i = 1; i <= 100; ++i) Log::Warning(fmt::format("w{}", i));
  Log::Info("i1");
  Log::Error("e1");
  EXPECT_EQ(LogTab().WarningCount(), 99);
  EXPECT_EQ(LogTab().Logs().front().LogMessage(), "w2") << "the 100th warning pushes out the oldest";
  for (int i = 2; i <= 98; ++i) Log::Error(fmt::format("e{}", i));
  Log::Assert(false, "asserted");
  Log::Exception(std::runtime_error("thrown"));
  EXPECT_EQ(LogTab().ErrorCount(), 99);
  EXPECT_EQ(LogTab().InfoCount(), 1);
  EXPECT_EQ(LogTab().WarningCount(), 99);
  EXPECT_EQ(LogTab().ExceptionCount(), 0);
  const std::vector<std::string> messages = Messages();
  EXPECT_EQ(std::ranges::count(messages, "e1"), 0) << "the 100th error pushes out the oldest";
  // The exception came last and is stored as an error, which is why the exception count above is
  // 0.
  EXPECT_EQ(LogTab().Logs().back().LogType(), LogKind::Error);
  // The total also counts errors that have left the list, hence 100 and not 99.
  EXPECT_EQ(ConsoleRuntimeWindow::RuntimeErrorTotalCount(), 100);

  // The first line wrote the file; the errors since wait for a write at least 15 seconds later.
  EXPECT_EQ(Files::Read(LogFile()), "");
  // 15.1 seconds just exceed the wait. The write itself happens when the next line is heard, so
  // the info line is needed to bring the errors out.
  Advance(15.1F);
  Log::Info("later");
  const std::string written = Files::Read(LogFile());
  // e1 is long gone from the list but still reaches the file, because the waiting text is kept
  // apart from the list.
  EXPECT_THAT(written, HasSubstr("[13:05:09.000] e1\n\n\n\n"));
  EXPECT_THAT(written, HasSubstr("asserted\n\n\n\n"));
  EXPECT_THAT(written, HasSubstr("thrown\n\n\n\n"));
  EXPECT_EQ(ConsoleRuntimeWindow::PendingText(), "");
  TakeErrors();
}

TEST_F(DebugConsoleTest, AnErrorMovesTheButtonToTheCentreAndReddensIt) {
  // Without this line the error would be the first one, would be written at once, and would not be
  // pending further down.
  Log::Info("the first line writes the file");
  Step(2);
  EXPECT_THAT(Gui::Labels(), testing::Contains("查看日志"));
  EXPECT_EQ(Console().IconRect().Position(), Vector2(0, 0));
  // The stack trace is passed in by hand so that the detail view and the copied text can be
  // compared exactly.
  Log::Write(LogKind::Error, "broken\nsecond line", "at here");
  TakeErrors();
  Step(2);
  EXPECT_THAT(Gui::Labels(), testing::Contains("有报错！"));
  const Rect icon = Console().IconRect();
  EXPECT_EQ(icon.Center(), Vector2(width / 2.0F, height / 2.0F));
  // The label is drawn in the error colour.
  const Bitmap pixels = Testing::ScreenPixels();
  int red = 0;
  for (int y = Math::ToInt(icon.y); y < Math::ToInt(icon.YMax()); ++y) {
    for (int x = Math::ToInt(icon.x); x < Math::ToInt(icon.XMax()); ++x) {
      // GUI rows run down and bitmap rows run up, so GUI row 0 is read from bitmap row 719.
      const Color32 color = pixels.At(x, height - 1 - y);
      // The comparison adds 1 for a clearly red pixel and 0 otherwise. More than 20 of them are
      // enough to prove red text without depending on the exact glyphs.
      red += color.r > 200 && color.g < 50 && color.b < 50;
    }
  }
  EXPECT_GT(red, 20);

  // It follows the screen when that changes size, into the middle of a smaller one and back.
  Screen::SetResolution(width / 2, height / 2, false);
  Step(2);
  EXPECT_EQ(Console().IconRect().Center(), Vector2(width / 4.0F, height / 4.0F));
  Screen::SetResolution(width, height, false);
  Step(2);
  EXPECT_EQ(Console().IconRect().Center(), icon.Center());

  // The list shows the first line; the detail view the whole text and the stack trace, which "复制" copies.
  OpenWindow();
  // The row carries the first line only, so the two-line message is found under "broken".
  ASSERT_TRUE(Gui::Press(RowOf("broken")));
  Step(2);
  ASSERT_NE(LogTab().SelectedNode(), nullptr);
  EXPECT_THAT(Gui::Labels(), testing::IsSupersetOf({"broken\nsecond line", "at here"}));
  ASSERT_TRUE(Gui::Press("复制"));
  Step(2);
  EXPECT_EQ(Clipboard::Text(), "broken\nsecond line\n\nat here");

  // "Clear All" empties the list and whitens the button, but keeps what the file and the stop still need.
  ASSERT_TRUE(Gui::Press("Clear All"));
  Step(2);
  EXPECT_THAT(LogTab().Logs(), IsEmpty());
  EXPECT_EQ(LogTab().SelectedNode(), nullptr);
  // Clearing affects the list alone. If it reset the total, a later stop would see no error and
  // keep no copy of the log.
  EXPECT_EQ(ConsoleRuntimeWindow::RuntimeErrorTotalCount(), 1);
  EXPECT_THAT(ConsoleRuntimeWindow::PendingText(), HasSubstr("broken"));
  ASSERT_TRUE(Gui::Press("关闭"));
  Step(2);
  EXPECT_FALSE(Console().ShowFullWindow());
  EXPECT_THAT(Gui::Labels(), testing::Contains("查看日志"));
  EXPECT_EQ(Console().IconRect().Position(), icon.Position()) << "the button is back where it was";
}

// A stop copies the log only when the error total is above zero, and a successful copy sets the
// total back to zero. That is why the second of two stops in a row adds no file.
TEST_F(DebugConsoleTest, StoppingAfterErrorsCopiesTheLogOnceAndNeverOverwritesACopy) {
  Log::Info("harmless");
  Manager().OnGameStop();
  EXPECT_THAT(ErrorLogs(), IsEmpty()) << "no error, no copy";
  EXPECT_TRUE(Files::Exists(LogFile()));
  EXPECT_FALSE(LogTab().IsListening());

  Open();
  Log::Error("first failure");
  Manager().OnGameStop();
  DateTime::SetNow({2025, 1, 2, 1, 5, 9, 0});
  Open();
  Log::Error("second failure");
  Manager().OnGameStop();
  Manager().OnGameStop();
  TakeErrors();
  // Both stops happen at 13:05:09, because `Open` sets that time, and the name uses a twelve-hour
  // clock: 13 becomes 01. Both copies therefore want the name ending in 010509, and the later one
  // gets "_1".
  EXPECT_THAT(ErrorLogs(), ElementsAre("ErrorLog_20250102_010509.txt", "ErrorLog_20250102_010509_1.txt"));
  const std::string second = Files::Read(folder.Path("data") + "/ErrorLog/ErrorLog_20250102_010509_1.txt");
  EXPECT_THAT(second, HasSubstr("first failure"));
  EXPECT_THAT(second, HasSubstr("second failure")) << "the file holds the errors of the whole process";
  EXPECT_EQ(ConsoleRuntimeWindow::RuntimeErrorTotalCount(), 0);
  EXPECT_THAT(infos, testing::Contains("create error log file success "));
}

TEST_F(DebugConsoleTest, AFileThatCannotBeWrittenNeitherThrowsNorLogsFromTheListener) {
  std::filesystem::create_directories(LogFile());  // a folder where the file should be
  Log::Error("kept back");
  // A listener that logged its own failure would be called again by that very line, so the text
  // just stays pending.
  EXPECT_THAT(TakeErrors(), ElementsAre("kept back")) << "the failed write logs nothing";
  EXPECT_THAT(ConsoleRuntimeWindow::PendingText(), HasSubstr("kept back"));

  // A stop that cannot copy says so, keeps the total, and still stops listening.
  Manager().OnGameStop();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[ConsoleRuntimeWindow]The error log was not kept")));
  // The first error counts 1. The stop reports its failure while the console still listens, so
  // that report is counted too.
  EXPECT_EQ(ConsoleRuntimeWindow::RuntimeErrorTotalCount(), 2);
  EXPECT_FALSE(LogTab().IsListening());
  Log::Warning("unheard");
  EXPECT_EQ(LogTab().WarningCount(), 0);

  // Once the file can be written, the next line after 15 seconds takes all that waited.
  std::filesystem::remove(LogFile());
  Open();
  // The pending text survived both the stop and the new start; 16 seconds exceed the wait of 15.
  Advance(16);
  Log::Info("now");
  EXPECT_THAT(Files::Read(LogFile()), HasSubstr("kept back"));
}

// Together with the constructor this makes three starts. If each added a listener, the line would
// be listed three times.
TEST_F(DebugConsoleTest, ASecondStartWithoutAStopListsEachLineOnce) {
  Manager().Init();
  Manager().Init();
  Log::Info("once");
  EXPECT_THAT(Messages(), ElementsAre("once"));
}

TEST_F(DebugConsoleTest, FiltersAndTheScaleOutlastTheProcess) {
  OpenWindow();
  Log::Warning("w");
  Step(2);
  // The filter's label includes the number of warnings, so it can be pressed under this name only
  // after exactly one was logged.
  ASSERT_TRUE(Gui::Press("Warning (1)"));
  Step(2);
  EXPECT_EQ(RowOf("w"), "no row") << "the warning filter hides it";
  ASSERT_TRUE(Gui::Press("其他"));
  Step(2);
  ASSERT_TRUE(Gui::Press("设置"));
  Step(2);
  // The same label is located before and after the change, so the scale alone moves it: an x of
  // 200 would become 140, with 2 pixels left for rounding.
  const std::optional<Vector2> before = Gui::Locate("Scale X 1");
  ASSERT_TRUE(Gui::Press("Scale X 0.7"));
  Step(3);
  EXPECT_FLOAT_EQ(Console().WindowScale(), 0.7F);
  const std::optional<Vector2> after = Gui::Locate("Scale X 1");
  ASSERT_TRUE(before && after);
  EXPECT_NEAR(after->x, before->x * 0.7F, 2) << "the whole console is drawn at 70 %";

  Renew();
  Screen::SetResolution(width, height, false);
  // The renewed engine has no object that passes frames on, and without this host nothing would be
  // drawn or pressed.
  NewWith<ConsoleHost>("DeveloperHost");
  Open();
  EXPECT_FLOAT_EQ(Console().WindowScale(), 0.7F);
  OpenWindow();
  Log::Warning("w2");
  Step(2);
  // The label counts the hidden line as well, so a filtered warning can still be noticed.
  EXPECT_THAT(Gui::Labels(), testing::Contains("Warning (1)"));
  EXPECT_EQ(RowOf("w2"), "no row") << "the warning filter stayed off";
}

TEST_F(DebugConsoleTest, OpeningTheLogHandsOnlyAnExistingFileToTheSystem) {
  std::vector<std::string> opened;
  // Records the paths instead of opening anything; returning true reports success to the caller.
  FileOpener::Replace([&](const std::string& path) {
    opened.push_back(path);
    return true;
  });
  // No line has been logged yet, so there is no file, and the call must not reach the opener.
  LogTab().OpenLogFile();
  EXPECT_THAT(opened, IsEmpty());
  Log::Info("x");
  LogTab().OpenLogFile();
  ConsoleRuntimeWindow::OpenFolder();
  EXPECT_THAT(opened, ElementsAre(LogFile(), folder.Path("data")));
}

TEST_F(DebugConsoleTest, TheLuaConsoleRecallsItsHistoryWithinItsEnds) {
  EXPECT_EQ(LuaConsole::Content(), "不要在这里输入指令，这是输出内容");
  // The raw pointers rely on the bars to keep owning their tabs, so they hold only until the root
  // is destroyed.
  auto* other = dynamic_cast<DebugWindowTabbar*>(Console().Root().InternalGetDebuggerWindow("其他").get());
  ASSERT_NE(other, nullptr);
  auto* lua = dynamic_cast<LuaConsoleGUI*>(other->InternalGetDebuggerWindow("Lua控制台").get());
  ASSERT_NE(lua, nullptr);
  OpenWindow();
  ASSERT_TRUE(Gui::Press("其他"));
  Step(2);
  ASSERT_TRUE(Gui::Press("Lua控制台"));
  Step(2);
  // A failed ASSERT in here ends only the lambda, and the test goes on.
  const auto press = [&](std::string_view label) {
    ASSERT_TRUE(Gui::Press(label)) << label;
    Step(2);
  };
  press("Send");
  EXPECT_EQ(LuaConsole::Content(), "不要在这里输入指令，这是输出内容") << "an empty input sends nothing";
  press("上一条");
  EXPECT_EQ(lua->Input(), "") << "nothing to recall";
  for (const char* text : {"first", "second"}) {
    lua->SetInput(text);
    press("Send");
  }
  EXPECT_EQ(LuaConsole::Content(), "不要在这里输入指令，这是输出内容\nfirst\nsecond");
  EXPECT_EQ(lua->Input(), "");
  EXPECT_THAT(lua->History(), ElementsAre("first", "second"));
  // After a send the index is 2, one past the last entry, so the next step back recalls the newest
  // text. Going forward from there has to stop at "second", and two steps back end at index 0.
  EXPECT_EQ(lua->HistoryIndex(), 2);
  press("下一条");
  EXPECT_EQ(lua->Input(), "second") << "past the end it stays on the last";
  press("上一条");
  press("上一条");
  EXPECT_EQ(lua->HistoryIndex(), 0);
  EXPECT_EQ(lua->Input(), "first") << "before the start it stays on the first";
  press("清除输出历史(清不定时手动点一下，vell不允许文本过长)");
  // Clearing removes the greeting too, not just what was sent.
  EXPECT_EQ(LuaConsole::Content(), "");
}
