#include "platform/pc/PCPlatform.h"

#include <fmt/ranges.h>

#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/base/Files.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/pc/PCIntegration.h"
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
      {"Game_wov", "wov", ""},
      {"Game_w73", "w73", "Talvenor"},
      {"Game_w73_x", "win", "Talvenor"},
      {"Game_w7", "win", "Talvenor"},
      {"Game", "win", "Talvenor"},
      {"wmtq", "wsk", "Mirethal"},
      {"Game_wmq", "wmq", ""},
      {"Game_wo6", "wo6", ""},
      {"Game_w2k", "w2k", "Quillspire"},
      {"Game_wgu", "wgu", "Talvenor高爆版"},
      {"Game_wtk", "wtk", "Mirethal"},
      {"Game_wbj", "wbj", "Mirethal"},
      // Three characters however many bytes they take; a pair of surrogates counts as two.
      {"Game_高爆版", "高爆版", "Talvenor"},
      {"Game_高爆", "win", "Talvenor"},
      {"Game_w😀", "w😀", "Talvenor"},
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

/// An integration that notes what its channel asks of it, and answers the login with its own name.
class RecordingIntegration final : public PCIntegration {
 public:
  RecordingIntegration(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}

  void Init() override { Note("Init"); }
  void Update() override { Note("Update"); }
  void GameExit() override { Note("GameExit"); }
  std::string GetLoginArguments() const override { return name; }
  void Pay(const std::string& url) override { Note("Pay " + url); }

 private:
  void Note(const std::string& what) { heard.push_back(name + "." + what); }

  std::string name;
  std::vector<std::string>& heard;
};

/// What each channel starts, works every frame and ends, in order, and whose login and Tovesk pay it hands on.
TEST(PCChannelTest, EachChannelStartsWorksAndEndsItsOwnIntegrationsInOrder) {
  struct Row {
    const char* code;
    const char* start;
    const char* update;
    const char* exit;
    const char* login;  ///< Empty: the platform's own login arguments.
  };
  const Row rows[] = {
      {"wov", "OrvoSDK.Init", "EmbedWebView.Update", "OrvoSDK.GameExit", "OrvoSDK"},
      {"wmq", "OrvoWmqSDK.Init", "EmbedWebView.Update", "OrvoWmqSDK.GameExit", "OrvoWmqSDK"},
      {"wo6", "OrvoWmqSDK.Init", "EmbedWebView.Update", "OrvoWmqSDK.GameExit", "OrvoWmqSDK"},
      {"w73", "EmbedWebView.Init MsgVesskHandler.Init", "EmbedWebView.Update",
       "MsgVesskHandler.GameExit EmbedWebView.GameExit", ""},
      {"wg2", "EmbedWebView.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
      {"wbx", "PCWbx.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
      {"wqe", "PCQe38.Init EmbedWebView.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
      {"w58", "PCW58.Init EmbedWebView.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
      {"wpz", "PCWpz.Init EmbedWebView.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
      {"wtv", "ToveskSDK.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
      {"wtz", "Tovesk2SDK.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", "Tovesk2SDK"},
      {"wsk", "SelvikSDK.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", "SelvikSDK"},
      {"wtk", "SocketMsg.Init", "", "SocketMsg.GameExit", ""},
      {"w2k", "SocketMsg.Init", "", "SocketMsg.GameExit", ""},
      {"wvt", "VantorSDK.Init", "VantorSDK.Update", "VantorSDK.GameExit", ""},
      {"win", "EmbedWebView.Init", "EmbedWebView.Update", "EmbedWebView.GameExit", ""},
  };
  const auto said = [](const std::vector<std::string>& heard) { return fmt::format("{}", fmt::join(heard, " ")); };
  for (const Row& row : rows) {
    const Vell::Engine engine;
    Vell::Application::Info().productName = std::string("Game_") + row.code;
    std::vector<std::string> heard;
    for (const char* name : {"OrvoSDK", "OrvoWmqSDK", "MsgVesskHandler", "PCWbx", "PCQe38", "PCW58", "PCWpz",
                             "ToveskSDK", "Tovesk2SDK", "SelvikSDK", "SocketMsg", "VantorSDK", "EmbedWebView"}) {
      PCIntegration::Register(name, std::make_shared<RecordingIntegration>(name, heard));
    }
    PCPlatform& platform = PCPlatform::Instance();
    platform.InitPCChannel();
    EXPECT_EQ(said(std::exchange(heard, {})), row.start) << row.code;
    platform.Update();
    EXPECT_EQ(said(std::exchange(heard, {})), row.update) << row.code;
    platform.GameExit();
    EXPECT_EQ(said(std::exchange(heard, {})), row.exit) << row.code;
    EXPECT_EQ(platform.GetLoginArguments(), row.login) << row.code;
    PCPlatform::ReqToveskPay("https://pay");
    const std::string_view code = row.code;
    const char* pay = code == "wtv" ? "ToveskSDK.Pay https://pay" : code == "wtz" ? "Tovesk2SDK.Pay https://pay" : "";
    EXPECT_EQ(said(heard), pay) << row.code;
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
