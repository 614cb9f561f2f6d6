/*
 * Runs the lobby integrations against stub libraries lying beside the test program and a window
 * system that only records. A test configures a stub through its own handle, starts the
 * integration, then compares the calls the stub noted with the preferences, message boxes and quit
 * request that followed. This works because loading one file twice in a process yields the same
 * loaded library, so the test and the integration share the stub's state. The tables of cases
 * renew the engine for every row, and then register the platform and install the window system
 * again.
 */
#include <dlfcn.h>

#include <filesystem>

#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/window/Screen.h"
#include "platform/Register.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/lobbies/OrvoSDK.h"
#include "platform/lobbies/SelvikSDK.h"
#include "platform/lobbies/ToveskSDK.h"
#include "platform/lobbies/VantorSDK.h"
#include "platform/pc/PCPlatform.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Testing::RecordingWindowSystem;

/// One of the lobby libraries that the tests build beside the program, as the test sees it: what it was asked, and
/// how it answers.
class StubLibrary {
 public:
  // RTLD_NOW resolves the symbols here, so a broken stub fails at once and not in the middle of a
  // test. RTLD_LOCAL keeps names that the stubs have in common, such as `StubReset`, from being
  // resolved across libraries.
  explicit StubLibrary(const std::string& file)
      : handle(dlopen((Vell::Application::ExecutableFolder() + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // Throwing from the constructor means the destructor does not run, so `dlclose` never gets a
    // null handle.
    if (!handle) throw std::runtime_error(dlerror());
    // The library's state can outlive a StubLibrary if the integration still has it loaded, so
    // what earlier tests left is cleared first.
    Get<void()>("StubReset")();
  }
  // A copy would close the same handle a second time.
  StubLibrary(const StubLibrary&) = delete;
  ~StubLibrary() { dlclose(handle); }

  // The caller spells out the C signature, for example `Get<void(int32_t)>("StubConfigure")`. The
  // compiler cannot check it against the library, and the stubs differ: Orvo's configure takes
  // four values, Selvik's two and Tovesk's one.
  template <class Function>
  Function* Get(const char* name) const {
    return reinterpret_cast<Function*>(dlsym(handle, name));
  }

  // The stub returns its record as one text with a call on each line, in the order they were made.
  std::vector<std::string> Calls() const { return Vell::Strings::Lines(Get<const char*()>("StubCalls")()); }

 private:
  void* handle;
};

/// The integrations on their own, with the window system recording and the launch arguments given.
class LibraryLobbyTest : public Testing::EngineTest {
 protected:
  LibraryLobbyTest() {
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
  }

  // The program's path goes in front because the first argument is the program itself:
  // {"userId=u1"} becomes {"/games/halcyra", "userId=u1"}. Call it before the lobby's Init, which
  // reads the arguments.
  static void Launch(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/games/halcyra");
    Vell::Application::Info().arguments = std::move(arguments);
  }

  RecordingWindowSystem* windows = nullptr;
};

/// The windows edition of the game in the client, started by the lobby of that product name.
class LibraryLobbyClientTest : public Testing::ClientTest {
 protected:
  // The window system and the arguments have to be in place before Start, since the lobby begins
  // its work during the start. The "g1" in the settings is the game id that the Tovesk test later
  // expects in the library's calls.
  void StartAs(const std::string& productName, std::vector<std::string> arguments) {
    windows = &RecordingWindowSystem::Install();
    options.arguments = {"/games/halcyra"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    Start({{"game.json", R"({"edition": "windows", "productName": ")" + productName + R"(", "toveskGameId": "g1"})"}});
  }

  // Saves first, so that the file holds what the preferences have at this moment. A file that does
  // not exist counts as empty and passes.
  void ExpectNoTrace(std::string_view secret) {
    Vell::Preferences::Save();
    const std::optional<std::string> stored = Vell::Files::TryRead(folder.Path("data/preferences.json"));
    EXPECT_THAT(stored.value_or(""), Not(HasSubstr(secret)));
    for (const auto* lines : {&infos, &warnings}) {
      for (const std::string& line : *lines) EXPECT_THAT(line, Not(HasSubstr(secret)));
    }
  }

  RecordingWindowSystem* windows = nullptr;
};

// "This run only" has two halves: scripts can read the parameters from the preferences while the
// game runs, yet the saved file and the log must not contain them.
TEST_F(LibraryLobbyClientTest, TheOrvoLobbyAcceptsTheGameAndHandsTheScriptsItsParametersForThisRunOnly) {
  const StubLibrary orvo("OrvoGameEngine.so");
  // The lobby accepts, hands out interface 77 and has 19 characters of parameters. The last value,
  // -1, leaves the second GetGameParam answer alone; the refusal test below passes 1 there.
  orvo.Get<void(int32_t, intptr_t, const char*, int32_t)>("StubConfigure")(1, 77, "token=s3cr3t&game=5", -1);
  // A folder inside the folder makes sure that the start removes the whole tree and not just an
  // empty directory.
  std::filesystem::create_directories(folder.Path("data/Crashes/old"));
  StartAs("Game_wmq", {});
  EXPECT_THAT(orvo.Calls(), IsEmpty());  // The lobby is asked only after two seconds.
  Advance(2.1F);
  // The parameters are fetched in two calls: one without a buffer to learn the size, one with a
  // buffer of that size. "token=s3cr3t&game=5" has 19 characters, and with the terminator that
  // makes 20.
  EXPECT_THAT(orvo.Calls(),
              ElementsAre("Init mtqol 2 100", "GetInterface", "GetGameParam 77 null 0", "GetGameParam 77 buffer 20"));
  EXPECT_EQ(Eval<std::string>("PCPlatform.Instance:GetLoginArguments()"), "token=s3cr3t&game=5");
  EXPECT_EQ(Eval<std::string>("Vell.Preferences.GetString('orvo_launch_arguments')"), "token=s3cr3t&game=5");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("data/Crashes")));
  EXPECT_FALSE(Vell::Application::IsQuitRequested());

  // The window collapses within the two seconds of the guard, and is given back its size.
  const int width = Vell::Screen::Width();
  // The width was read beforehand, so the check compares against the real size and not a fixed
  // number.
  Vell::Screen::ReportWindowSize(80, 600);
  Advance(0.5F);
  EXPECT_EQ(Vell::Screen::Width(), width);

  PCPlatform::ReqWmqPay("u", "k", "6", "r", "p", "x", "pk");
  PCPlatform::Instance().GameExit();
  // The four calls of the start are still in the record, so only the presence of these two is
  // checked. Both carry the interface handle 77.
  EXPECT_THAT(orvo.Calls(), IsSupersetOf({"Pay 77 u k 6 r p x pk", "Release 77"}));
  EXPECT_EQ(OrvoWmqSDK::Instacne().GetLoginArguments(), "token=s3cr3t&game=5");
  ExpectNoTrace("s3cr3t");
}

// Each row stops the start at a different step, and the outcome must be the same message and a
// quit. The expected calls show how far it got.
TEST_F(LibraryLobbyTest, TheOrvoLobbyRefusingTheGameShowsTheEditionsMessageAndQuits) {
  const StubLibrary orvo("OrvoGameEngine.so");
  const auto configure = orvo.Get<void(int32_t, intptr_t, const char*, int32_t)>("StubConfigure");
  struct Case {
    const char* name;
    int32_t accepts;
    intptr_t handle;
    int32_t secondAnswer;
    bool missing;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"refused", 0, 77, -1, false, {"Init kxvpc 2 100", "Release 0"}},
      {"no interface", 1, 0, -1, false, {"Init kxvpc 2 100", "GetInterface", "Release 0"}},
      {"one byte",
       1,
       77,
       1,
       false,
       {"Init kxvpc 2 100", "GetInterface", "GetGameParam 77 null 0", "GetGameParam 77 buffer 16", "Release 77"}},
      {"no library", 1, 77, -1, true, {}},
  };
  for (const Case& test : cases) {
    Renew();
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
    // The lobby asks for the Windows name, so that name is listed here although the stub file ends
    // in ".so".
    if (test.missing) windows->missingLibraries.insert("OrvoGameEngine.dll");
    // The stub is shared by all rows, so without this the calls of the previous row would be
    // compared again.
    orvo.Get<void()>("StubReset")();
    configure(test.accepts, test.handle, "token=abc&uid=9", test.secondAnswer);
    OrvoSDK::Instacne().Init();
    Advance(2.1F);
    EXPECT_THAT(windows->messageBoxes,
                ElementsAre(Field(&RecordingWindowSystem::MessageBoxCall::text, "请在Orvo游戏大厅启动【Ashendel】")))
        << test.name;
    EXPECT_TRUE(Vell::Application::IsQuitRequested()) << test.name;
    // Called before the record is read, so that the release belongs to the expected calls even
    // after a refused start.
    OrvoSDK::Instacne().GameExit();
    EXPECT_EQ(orvo.Calls(), test.calls) << test.name;
    EXPECT_FALSE(Vell::Preferences::HasKey("orvo_launch_arguments")) << test.name;
  }
}

// The answer of the library's Init picks the path. 30 is kept as the time left and the arguments
// are recorded with ";" after each. With -1 they are joined without a separator and also handed
// out as login arguments. -2 shows a message box and quits, while -10002 only logs an error.
TEST_F(LibraryLobbyTest, TheSelvikAnswerDecidesBetweenAdultMinorAndRefusedStarts) {
  const StubLibrary selvik("selvik_clientgame_sdk.so");
  const std::string login = "user_id=u1&game_id=7&time=100&server_id=3&sign=s1g";
  struct Case {
    int32_t answer;
    const char* record;
    int leftTime;
    const char* loginArguments;
    bool quits;
  };
  const Case cases[] = {
      {30, "user_id=u1&game_id=7&time=100&server_id=3&sign=s1g;more;", 30, "", false},
      {-1, "user_id=u1&game_id=7&time=100&server_id=3&sign=s1gmore", -1,
       "user_id=u1&game_id=7&time=100&server_id=3&sign=s1gmore", false},
      {-2, nullptr, -1, "", true},
      {-10002, nullptr, -1, "", false},
  };
  for (const Case& test : cases) {
    Renew();
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
    // The second argument is there to show how the parts are joined: "s1g;more;" in one row,
    // "s1gmore" in the other.
    Launch({login, "more"});
    selvik.Get<void()>("StubReset")();
    selvik.Get<void(int32_t, int32_t)>("StubConfigure")(test.answer, 1);
    SelvikSDK::Instance().Init();
    // The library receives user, game, sign and server in that order; the time is required in the
    // arguments but does not appear in the call.
    EXPECT_THAT(selvik.Calls(), ElementsAre("Init u1 7 s1g 3")) << test.answer;
    EXPECT_EQ(Vell::Screen::Width(), 1920);
    if (test.record) {
      EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), test.record) << test.answer;
    } else {
      EXPECT_FALSE(Vell::Preferences::HasKey("morlen_launch_arguments")) << test.answer;
    }
    EXPECT_EQ(Vell::Preferences::GetInt("morlen_launch_arguments_left_time"), test.leftTime) << test.answer;
    EXPECT_EQ(SelvikSDK::Instance().GetLoginArguments(), test.loginArguments) << test.answer;
    EXPECT_EQ(Vell::Application::IsQuitRequested(), test.quits) << test.answer;
    EXPECT_EQ(windows->messageBoxes.size(), test.quits ? 1U : 0U) << test.answer;
    // Taken in every round, so that errors of one row are not counted in the next; only the
    // signature error has its text compared.
    const std::vector<std::string> errors = TakeErrors();
    if (test.answer == -10002) {
      EXPECT_THAT(errors, ElementsAre(HasSubstr("签名错误，请检查签名参数。")));
    }
  }
}

// The three rows are a missing time, a game id with a trailing letter, and a server id above the
// largest 32-bit number, 2147483647. Parsing must therefore use up the whole text and check the
// range before the library is called. The mistake is logged, and the game goes on.
TEST_F(LibraryLobbyTest, SelvikParametersThatAreMissingOrNoNumbersNeverReachTheLibrary) {
  const StubLibrary selvik("selvik_clientgame_sdk.so");
  const std::pair<const char*, const char*> cases[] = {
      {"user_id=u1&game_id=7&server_id=3&sign=s", "Missing required login parameters!"},
      {"user_id=u1&game_id=7x&time=1&server_id=3&sign=s", "参数错误，请检查登录参数。"},
      {"user_id=u1&game_id=7&time=1&server_id=99999999999&sign=s", "参数错误，请检查登录参数。"},
  };
  for (const auto& [login, line] : cases) {
    Renew();
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
    Launch({login});
    selvik.Get<void()>("StubReset")();
    SelvikSDK::Instance().Init();
    EXPECT_THAT(selvik.Calls(), IsEmpty()) << login;
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(line))) << login;
    EXPECT_FALSE(Vell::Application::IsQuitRequested()) << login;
  }
}

// The reports work without Init having run: the library is loaded for them when needed, and the
// game id is then still 0.
TEST_F(LibraryLobbyTest, SelvikReportsGoToTheLibraryAndAMissingOneOrEntryPointIsLogged) {
  const StubLibrary selvik("selvik_clientgame_sdk.so");
  selvik.Get<void(int32_t, int32_t)>("StubConfigure")(-1, 1);
  PCPlatform::ReqSelvikPay("u2", 4, "6.00", "ex", "o1");  // Before any start: game id 0.
  PCPlatform::SelvikUserCreateReport("u2", 4);
  PCPlatform::SelvikStartGameReport("u2", 4);  // The stub has no such entry point.
  EXPECT_THAT(selvik.Calls(), ElementsAre("Pay u2 0 4 6.00 ex o1", "Activate u2 0 4"));
  EXPECT_THAT(infos, IsSupersetOf({HasSubstr("支付成功！"), HasSubstr("角色创建成功！")}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("动态库内方法不存在，请检查 DLL 版本。")));

  Renew();
  RegisterPlatform();
  windows = &RecordingWindowSystem::Install();
  // This lobby asks for its library without an extension, unlike Orvo and Tovesk, and
  // `missingLibraries` compares names exactly.
  windows->missingLibraries.insert("selvik_clientgame_sdk");
  PCPlatform::SelvikUserCreateReport("u2", 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("动态库文件路径错误，请检查 DLL 路径。")));
}

// The line depends on the status and the call together: 1 reads differently for Pay and StartGame.
// A status without a line for its call falls back to its name, as -2 does with "BanChildren", or
// to the bare number if it has no name, as 5 does. The flag is true for lines that report an
// error.
TEST(SelvikStatusTest, EachStatusHasTheLineOfItsCall) {
  using Call = SelvikSDK::Call;
  const std::tuple<int32_t, Call, const char*, bool> cases[] = {
      {1, Call::Pay, "支付成功！", false},
      {1, Call::StartGame, "游戏开始成功！", false},
      {-10001, Call::CreateRole, "参数错误，请检查角色创建参数。", true},
      {-12000, Call::Init, "未知错误，错误码：CallUnknownError", true},
      {-12000, Call::Pay, "未知错误，支付失败。", true},
      {-2, Call::Pay, "未知错误，错误码：BanChildren", true},
      {5, Call::Pay, "未知错误，错误码：5", true},
      {-11000, Call::Init, "动态库文件路径错误，请检查 DLL 路径。", true},
  };
  for (const auto& [status, call, line, error] : cases) {
    EXPECT_EQ(SelvikSDK::StatusLine(static_cast<StatusCode>(status), call), std::pair(std::string(line), error));
  }
}

// The row holds the launcher's answer, whether the game quits and the first window call expected.
// 1 enables the game window and focuses it, 2 leaves the window alone and plays on, 0 quits.
TEST_F(LibraryLobbyTest, TheToveskLauncherAuthenticatesTheUserAndOnlyARefusalQuits) {
  const StubLibrary tovesk("ToveskGameLauncher.so");
  Vell::Settings::Set("tovesk2GameId", "abcdefghij0123456789");
  const std::tuple<int32_t, bool, const char*> cases[] = {
      {1, false, "Enable 100 1"}, {2, false, nullptr}, {0, true, nullptr}};
  for (const auto& [answer, quits, enabled] : cases) {
    Renew();
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
    // Set after Renew and before Init, which passes the id to the library.
    Vell::Settings::Set("tovesk2GameId", "abcdefghij0123456789");
    // "userId=u1=x" has a second "=", yet the user handed to the library must be "u1". The stored
    // record keeps the arguments whole, with "&" after each, including the last.
    Launch({"userId=u1=x", "userId=u1", "a=b"});
    tovesk.Get<void()>("StubReset")();
    tovesk.Get<void(int32_t)>("StubConfigure")(answer);
    Tovesk2SDK::Instance().Init();
    EXPECT_THAT(tovesk.Calls(), ElementsAre("Authentic 100 abcdefghij0123456789 u1")) << answer;
    EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), "userId=u1=x&userId=u1&a=b&");
    EXPECT_EQ(Tovesk2SDK::Instance().GetLoginArguments(), "userId=u1=x&userId=u1&a=b&");
    EXPECT_EQ(Vell::Application::IsQuitRequested(), quits) << answer;
    if (enabled) {
      EXPECT_THAT(windows->calls, ElementsAre(enabled, "SetFocus 100")) << answer;
    } else {
      EXPECT_THAT(windows->calls, IsEmpty()) << answer;
    }
  }
  // The engine of the last row, the refused one, is still in place, and its reports reach the
  // library all the same. That row's reset is also why the record starts with a single
  // "Authentic".
  Tovesk2SDK::Instance().Pay("http://pay");
  Tovesk2SDK::Instance().ReportHeartBeat();
  Tovesk2SDK::Instance().ReportPlayGame();  // No such entry point: nothing.
  Tovesk2SDK::Instance().Report(3, "p");
  EXPECT_THAT(tovesk.Calls(), ElementsAre("Authentic 100 abcdefghij0123456789 u1", "OpenPayUrl http://pay u1",
                                          "Heartbeat abcdefghij0123456789 u1", "Report abcdefghij0123456789 u1 3 p"));
}

// Two separate ways to fail: the library cannot be loaded although a user is given, and no
// arguments are given although the library could load. Only the second is checked for a message
// box.
TEST_F(LibraryLobbyTest, WithoutTheLauncherOrArgumentsToveskQuits) {
  windows->missingLibraries.insert("ToveskGameLauncher.dll");
  Launch({"userId=u1"});
  ToveskSDK::Instance().Init();
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
  // With no library the heartbeat has no entry point to call; it must log that and return.
  ToveskSDK::Instance().ReportHeartBeat();
  EXPECT_THAT(infos, Contains(HasSubstr("heartBeatIntp为空")));

  Renew();
  RegisterPlatform();
  windows = &RecordingWindowSystem::Install();
  Launch({});
  ToveskSDK::Instance().Init();
  EXPECT_THAT(windows->messageBoxes, ElementsAre(Field(&RecordingWindowSystem::MessageBoxCall::text,
                                                       "登录游戏失败，请关闭游戏后重新进入游戏")));
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
}

// Same exchange as above, but started by the product name, so the game id comes from game.json and
// the heartbeat passes through PCPlatform.
TEST_F(LibraryLobbyClientTest, TheToveskLauncherHearsTheUserAndTheGameIdThroughTheChannel) {
  const StubLibrary tovesk("ToveskGameLauncher.so");
  tovesk.Get<void(int32_t)>("StubConfigure")(1);
  StartAs("Game_wtv", {"userId=u7", "token=t0k3n"});
  PCPlatform::ToveskHeartBeatReport();
  EXPECT_THAT(tovesk.Calls(), ElementsAre("Authentic 100 g1 u7", "Heartbeat g1 u7"));
  EXPECT_EQ(Eval<std::string>("Vell.Preferences.GetString('morlen_launch_arguments')"), "userId=u7&token=t0k3n&");
  ExpectNoTrace("t0k3n");
}

// No stub is opened, as these answers do not depend on a library. Only "appid" follows the
// settings; the ticket is absent (`nullopt`), not an empty text.
TEST_F(LibraryLobbyTest, TheVantorStoreGivesItsFixedAnswers) {
  Vell::Settings::Set("vantorAppId", "1234567");
  VantorSDK& vantor = VantorSDK::Instance();
  vantor.Init();
  EXPECT_FALSE(vantor.CheckPay());
  EXPECT_EQ(vantor.GetPayLaunchArgument(), "");
  EXPECT_EQ(VantorSDK::GetLaunchArguments(), "");
  EXPECT_EQ(vantor.GetServerAuthParams(),
            (std::map<std::string, std::string>{{"appid", "1234567"}, {"identity", ""}, {"vantorid", "0"}}));
  EXPECT_EQ(vantor.GetWebApiTicketHex(), std::nullopt);
  EXPECT_FALSE(VantorSDK::IsVantorAvailable());
}

}  // namespace
}  // namespace Halcyra
