#include "platform/pc/PCPlatform.h"

#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/base/Files.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/pc/Win32APIUtil.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Testing::RecordingWindowSystem;

/// The windows edition of a packed game, with the launch arguments given.
class PCPlatformTest : public Testing::ClientTest {
 protected:
  void StartAs(const std::string& productName, std::vector<std::string> arguments) {
    windows = &RecordingWindowSystem::Install();
    options.arguments = {"/games/halcyra"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    Start({{"game.json", R"({"edition": "windows", "productName": ")" + productName + R"("})"}});
  }

  RecordingWindowSystem* windows = nullptr;
};

TEST_F(PCPlatformTest, TheBrundelEditionIsTitledMirethalAndKeepsItsLaunchRecordForThisRunOnly) {
  StartAs("Game_w61", {"token=s3cr3t", "uid=9"});
  EXPECT_EQ(windows->windows[RecordingWindowSystem::Game].title, "Mirethal");
  EXPECT_EQ(windows->windows[RecordingWindowSystem::Other].title, "Lobby");
  EXPECT_EQ(Eval<std::string>("GameRoot.GetPCChannelID()"), "w61");
  EXPECT_EQ(Eval<std::string>("Vell.Preferences.GetString('morlen_launch_arguments')"), "token=s3cr3t;uid=9;");
  EXPECT_THAT(infos, Contains(HasSubstr("PCChannelId:w61")));

  Vell::Preferences::SetString("other", "kept");
  Vell::Preferences::Save();
  const std::string stored = Vell::Files::Read(folder.Path("data/preferences.json"));
  EXPECT_THAT(stored, HasSubstr("kept"));
  EXPECT_THAT(stored, Not(HasSubstr("s3cr3t")));
  for (const auto* lines : {&infos, &warnings}) {
    for (const std::string& line : *lines) EXPECT_THAT(line, Not(HasSubstr("s3cr3t")));
  }
}

TEST_F(PCPlatformTest, TheLauncherMarkerGivesTheSecondArgumentOrNothingWhenThereIsNone) {
  StartAs("Game_wzt", {"IsMorlenLoader", "login=abc"});
  EXPECT_EQ(Eval<std::string>("PCPlatform.Instance:GetLoginArguments()"), "login=abc");
  EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), "login=abc");
  EXPECT_EQ(windows->windows[RecordingWindowSystem::Game].title, "Talvenor");
}

TEST_F(PCPlatformTest, AMarkerWithoutItsArgumentStoresNothingAndTheGameStarts) {
  StartAs("Game_wg1", {"IsMorlenLoader"});
  EXPECT_EQ(Root().GetPhase(), GameRoot::Phase::Running);
  EXPECT_FALSE(Vell::Preferences::HasKey("morlen_launch_arguments"));
  EXPECT_EQ(PCPlatform::Instance().GetLoginArguments(), "");
}

/// The channel code of each product name, and the title that code gives; empty when the title stays.
TEST(PCChannelTest, TheProductNameGivesTheChannelAndItsTitle) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Game_wov", "wov", ""},           {"Game_w73", "w73", "Talvenor"},
      {"Game_w73_x", "win", "Talvenor"}, {"Game_w7", "win", "Talvenor"},
      {"Game", "win", "Talvenor"},       {"wmtq", "wsk", "Mirethal"},
      {"Game_wmq", "wmq", ""},           {"Game_wo6", "wo6", ""},
      {"Game_w2k", "w2k", "Quillspire"}, {"Game_wgu", "wgu", "Talvenor高爆版"},
      {"Game_wtk", "wtk", "Mirethal"},   {"Game_wbj", "wbj", "Mirethal"},
  };
  for (const auto& [product, code, title] : cases) {
    const Vell::Engine engine;
    Vell::Application::Info().productName = product;
    PCPlatform& platform = PCPlatform::Instance();
    platform.InitPCChannel();
    EXPECT_EQ(platform.GetPCChannelID(), code) << product;
    EXPECT_EQ(platform.WindowTitle(), title) << product;
    EXPECT_FALSE(platform.CheckVantorPay());
    EXPECT_EQ(platform.GetPayArguments(), "");
  }
}

TEST(Win32APIUtilTest, CopyDataCarriesTheJsonPayloadCountedInBytes) {
  const COPYDATASTRUCT empty = Win32APIUtil::CopyDataFor("", 1);
  EXPECT_EQ(empty.lpData, std::nullopt);
  EXPECT_EQ(empty.cbData, 1);
  const COPYDATASTRUCT abc = Win32APIUtil::CopyDataFor("abc", 2);
  EXPECT_EQ(abc.lpData, R"({"dwMsgID":2,"wszContent":"abc","dwData":4})");
  EXPECT_EQ(abc.lpData->size(), 43U);
  EXPECT_EQ(abc.cbData, 44);
  EXPECT_EQ(abc.dwData, 2U);
  // Beyond ASCII: three bytes per character in the count, one unit per character in the payload.
  const COPYDATASTRUCT wide = Win32APIUtil::CopyDataFor("令牌", 2);
  EXPECT_EQ(wide.lpData, R"({"dwMsgID":2,"wszContent":"令牌","dwData":3})");
  EXPECT_EQ(wide.cbData, static_cast<int32_t>(wide.lpData->size()) + 1);
}

TEST(Win32APIUtilTest, TheGameWindowIsFoundAndBroughtForwardWithoutTouchingTheLobbys) {
  const Vell::Engine engine;
  RecordingWindowSystem& windows = RecordingWindowSystem::Install();
  windows.windows[RecordingWindowSystem::Other].topmost = true;
  EXPECT_EQ(Win32APIUtil::GetProcessWnd(), RecordingWindowSystem::Game);
  EXPECT_EQ(Win32APIUtil::FindVellPlayerWindow(), RecordingWindowSystem::Game);

  Win32APIUtil::ForegroundWindow(RecordingWindowSystem::Game);
  EXPECT_THAT(windows.calls, ElementsAre("Show 100 1", "SetTopmost 100 1", "SetTopmost 100 0", "SetForeground 100"));
  EXPECT_TRUE(windows.windows[RecordingWindowSystem::Other].topmost);
  EXPECT_EQ(windows.Foreground(), RecordingWindowSystem::Game);

  Win32APIUtil::OnSendMessageLogin(RecordingWindowSystem::Other, RecordingWindowSystem::Game, "tok");
  ASSERT_EQ(windows.copyData.size(), 1U);
  EXPECT_EQ(windows.copyData[0].payload.tag, 2U);
  EXPECT_EQ(windows.copyData[0].sender, RecordingWindowSystem::Game);

  windows.windows.erase(RecordingWindowSystem::Game);
  windows.order = {RecordingWindowSystem::Other};
  EXPECT_EQ(Win32APIUtil::GetProcessWnd(), 0);
  Win32APIUtil::SetWindowText("Mirethal");
  EXPECT_EQ(windows.windows[RecordingWindowSystem::Other].title, "Lobby");
}

}  // namespace
}  // namespace Halcyra
