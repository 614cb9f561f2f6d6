/*
 * Plays the lobby's part for the integrations that need no library: a WebSocket server for Tarsk,
 * window messages for Vessk, and launch arguments alone for the others. The results are read from
 * the recording window system, the preferences and the log. Socket events are delivered while the
 * engine steps, whereas the server works on its own thread, so those tests step until a condition
 * holds and do not expect an effect right after a send.
 */
#include <filesystem>

#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/application/DateTime.h"
#include "engine/application/Preferences.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "platform/Register.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/host/WebSocketClient.h"
#include "platform/lobbies/ArgumentLobbies.h"
#include "platform/lobbies/LogMgr.h"
#include "platform/lobbies/MsgVesskHandler.h"
#include "platform/lobbies/SocketMsg.h"
#include "platform/pc/PCPlatform.h"
#include "server/WebSocketServer.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Testing::RecordingWindowSystem;

// `at` throws if the game's window is missing, where `[]` would quietly add one.
bool Visible(const RecordingWindowSystem& windows) { return windows.windows.at(RecordingWindowSystem::Game).visible; }

/// The Tarsk lobby's WebSocket on this machine, and the game started from it.
class TarskLobbyTest : public Testing::ClientTest {
 protected:
  // The server picks the port, so it is put into the arguments at run time. The id holds a blank
  // and a slash to test the escaping, and the key a second "=" to test the splitting.
  void StartFromLobby() {
    windows = &RecordingWindowSystem::Install();
    const std::string port = std::to_string(lobby.Port());
    options.arguments = {"/games/halcyra", "port=" + port, "id=a b/c", "key=K3y=x", "pfkey=PfS3cr3t"};
    Start({{"game.json", R"({"edition": "windows", "productName": "Game_w2k"})"}});
    // Both ends are awaited because they learn of the connection at different moments: the server
    // may count the client before the game's socket reports itself open.
    ASSERT_TRUE(StepUntil([&] { return lobby.ClientCount() == 1 && SocketMsg::Instance().WebSocket()->IsOpen(); }));
    // A command posted now is the game's to run in its next frames.
    Step();
  }

  // Returns once the command has been handled. The test must first add a handler that raises
  // `messagesSeen`, or the wait runs out.
  void Command(const std::string& text) {
    const size_t seen = messagesSeen;
    lobby.Send(text);
    lobby.Send(R"({"cmd":"ping"})");  // Nothing, but once it is in, so is the command before it.
    // Two messages have to arrive, the command and the ping: with 3 seen before, the wait ends at
    // 5. Messages keep their order, so the command has been dispatched by then.
    ASSERT_TRUE(StepUntil([&] { return messagesSeen > seen + 1; }));
  }

  Loopback::WebSocketServer lobby;
  RecordingWindowSystem* windows = nullptr;
  size_t messagesSeen = 0;
};

TEST_F(TarskLobbyTest, TheLobbyHidesAndShowsTheWindowThenHearsTheGameExit) {
  StartFromLobby();
  SocketMsg::Instance().WebSocket()->MessageReceived().Add([this](const std::string&) { ++messagesSeen; });
  // The blank becomes %20 and the slash %2F, which keeps the id a single segment of the path.
  EXPECT_THAT(lobby.Targets(), ElementsAre("/websocket/a%20b%2Fc"));
  EXPECT_THAT(infos, Contains(HasSubstr("Connected")));
  // The key arrives as "K3y": the part after its second "=" is not kept.
  EXPECT_EQ(Eval<std::string>("Vell.Preferences.GetString('tarskgame_launch_arguments')"),
            "ID=a b/c,Key=K3y,PfKey=PfS3cr3t,Prot=" + std::to_string(lobby.Port()));

  Command(R"({"cmd":"boss_Key","show":0})");
  EXPECT_FALSE(Visible(*windows));
  // Malformed commands are ignored; the link stays.
  for (const char* text : {"not json", "[1]", R"({"show":0})", R"({"cmd":"boss_Key"})",
                           R"({"cmd":"boss_Key","show":"1"})", R"({"cmd":7})"}) {
    // Sent while the window is hidden, so a command wrongly taken as "show" would be noticed.
    // `"show":"1"` is the closest one: the right name, but text in place of a number.
    Command(text);
    EXPECT_FALSE(Visible(*windows)) << text;
  }
  Command(R"({"cmd":"boss_Key","show":1})");
  EXPECT_TRUE(Visible(*windows));
  Command(R"({"cmd":"bring_to_top"})");
  // The recording system starts with the other program in front, so this can only come from the
  // command.
  EXPECT_EQ(windows->Foreground(), RecordingWindowSystem::Game);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("dwCurID = :")));  // The system's thread id, at error level.

  PCPlatform::Instance().GameExit();
  EXPECT_EQ(SocketMsg::Instance().WebSocket(), nullptr);
  // The game has already let go of its socket, but the farewell must still go out; the server
  // receives it on its own thread, hence the wait.
  ASSERT_TRUE(StepUntil([&] { return !lobby.Messages().empty(); }));
  EXPECT_THAT(lobby.Messages(), ElementsAre(R"({"cmd":"game_exit"})"));

  Vell::Preferences::Save();
  EXPECT_THAT(Vell::Files::TryRead(folder.Path("data/preferences.json")).value_or(""), Not(HasSubstr("PfS3cr3t")));
  for (const std::string& line : infos) EXPECT_THAT(line, Not(HasSubstr("PfS3cr3t")));
}

TEST_F(TarskLobbyTest, ALobbyThatVanishesLeavesAnUnopenedSocketAndTheExitSendsNothing) {
  StartFromLobby();
  // Kept only to be compared with the later pointer. It must not be dereferenced after the drop,
  // since the socket behind it is replaced.
  WebSocketClient* first = SocketMsg::Instance().WebSocket();
  lobby.Drop();
  ASSERT_TRUE(StepUntil([&] { return SocketMsg::Instance().WebSocket() != first; }));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("errorMsg:")));
  ASSERT_NE(SocketMsg::Instance().WebSocket(), nullptr);
  EXPECT_FALSE(SocketMsg::Instance().WebSocket()->IsOpen());
  // The lobby lets go of the dropped session on its own thread, which may end after the client has seen the close.
  EXPECT_TRUE(StepUntil([&] { return lobby.ClientCount() == 0; }));
  EXPECT_FALSE(SocketMsg::Instance().WebSocket()->IsOpen());
  // The server has no client left, so the command goes nowhere; ten frames give a wrongly
  // reconnected game the chance to react.
  lobby.Send(R"({"cmd":"boss_Key","show":0})");
  Step(10);
  EXPECT_TRUE(Visible(*windows));
  PCPlatform::Instance().GameExit();
  EXPECT_THAT(lobby.Messages(), IsEmpty());
  // Losing the lobby is logged as an error but does not end the game.
  EXPECT_FALSE(Vell::Application::IsQuitRequested());
}

// The three addresses fail for different reasons: a scheme that is not WebSocket, port 0, and a
// port where nobody is expected to listen. Each has to end in one failure event.
TEST(WebSocketClientTest, AnAddressThatCannotBeReadOrReachedFailsOnceAndNeverOpens) {
  Vell::Engine engine;
  RegisterPlatform();
  Scheduler::Instance();  // The events come in its pump.
  std::vector<std::string> failures;
  for (const std::string url : {"http://localhost:1/", "ws://localhost:0/x", "ws://localhost:1/nobody"}) {
    WebSocketClient client(url);
    client.Failed().Add(
        [&](const std::string& message, const std::optional<WebSocketResponse>&) { failures.push_back(message); });
    client.Connect();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Measured on the real clock, as connecting takes real time however far the engine is stepped.
    // The limit keeps a missing event from hanging the test.
    while (failures.size() < 1 && std::chrono::steady_clock::now() < deadline) {
      engine.Step(1.0F / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(failures.size(), 1U) << url;
    EXPECT_FALSE(client.IsOpen());
    // Both calls must be harmless on a client that never opened.
    client.Send("ignored");
    client.Close();
    failures.clear();
  }
}

/// The lobbies that talk through window messages or only pass launch arguments.
class MessageLobbyTest : public Testing::EngineTest {
 protected:
  MessageLobbyTest() { Renew({}); }

  // Hides the base's Renew to add the arguments. They are set last, on the application info of the
  // renewed engine, and the lobby reads them in its Init. Tests call it again to switch to other
  // arguments.
  void Renew(std::vector<std::string> arguments) {
    EngineTest::Renew();
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
    arguments.insert(arguments.begin(), "/games/halcyra");
    Vell::Application::Info().arguments = std::move(arguments);
  }

  std::vector<std::string> MessageBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : windows->messageBoxes) texts.push_back(box.text);
    return texts;
  }

  RecordingWindowSystem* windows = nullptr;
};

// The rows leave out pfkey, give "port" or "id" without a value, or give a port that is no number,
// above 65535 or 0. All of them end before a socket is created or anything is stored.
TEST_F(MessageLobbyTest, TheTarskCommandLineNeedsEveryValueAndAPortThatIsOne) {
  const std::vector<std::string> cases[] = {
      {"port=4096", "id=abc", "key=k"},           {"port", "id=abc", "key=k", "pfkey=p"},
      {"port=abc", "id=abc", "key=k", "pfkey=p"}, {"port=70000", "id=abc", "key=k", "pfkey=p"},
      {"port=0", "id=abc", "key=k", "pfkey=p"},   {"port=4096", "id", "key=k", "pfkey=p"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    Renew(arguments);
    SocketMsg::Instance().Init();
    EXPECT_THAT(MessageBoxes(), ElementsAre("请在Tarsk游戏大厅中启动【Quillspire】")) << arguments[0];
    EXPECT_TRUE(Vell::Application::IsQuitRequested());
    EXPECT_EQ(SocketMsg::Instance().WebSocket(), nullptr);
    EXPECT_FALSE(Vell::Preferences::HasKey("tarskgame_launch_arguments"));
  }
}

TEST_F(MessageLobbyTest, TheVesskPortalGetsTheTokenAtLoginAndItsLauncherStartsAtExit) {
  // The window and the token sit in one argument, separated by ";". "second" takes no part in that
  // and only shows up in the stored record.
  Renew({"winid=1234;token=t0k", "second"});
  MsgVesskHandler& vessk = MsgVesskHandler::Instance();
  vessk.Init();
  EXPECT_EQ(vessk.MallWindow(), 1234);
  EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), "winid=1234;token=t0k;second;");
  PCPlatform::Instance().InitPCChannel();
  vessk.OnLogin();
  ASSERT_EQ(windows->copyData.size(), 1U);
  // The message goes to the window named by "winid" and is sent in the name of the game's window.
  EXPECT_EQ(windows->copyData[0].target, 1234);
  EXPECT_EQ(windows->copyData[0].sender, RecordingWindowSystem::Game);
  EXPECT_EQ(windows->copyData[0].payload.data, R"({"dwMsgID":2,"wszContent":"t0k","dwData":4})");

  const std::filesystem::path launcher = std::filesystem::path(Vell::Application::ExecutableFolder()) / "tlq_main.exe";
  // The first exit finds no launcher file: it logs the path and starts nothing, but still sends
  // the portal its closing message, which has a size of 1 and no data.
  vessk.GameExit();
  EXPECT_THAT(infos, Contains(EndsWith("大厅文件没找到，路径=" + launcher.string())));
  EXPECT_THAT(windows->processes, IsEmpty());
  ASSERT_EQ(windows->copyData.size(), 2U);
  EXPECT_EQ(windows->copyData[1].payload.data, std::nullopt);
  EXPECT_EQ(windows->copyData[1].payload.size, 1);

  // An empty file will do, because the recording system notes the start and runs nothing.
  Vell::Files::Write(launcher, "");
  vessk.GameExit();
  // Removed before the assertions, so a failing one does not leave the file beside the program for
  // the next run.
  std::filesystem::remove(launcher);
  ASSERT_EQ(windows->processes.size(), 1U);
  EXPECT_EQ(windows->processes[0].path, launcher.string());
  EXPECT_THAT(windows->processes[0].arguments, ElementsAre(R"({"type":1})"));
}

// "12ab" is rejected as a whole and not read as 12. The window is then 0, and the login sends
// nothing. Without arguments the game quits with a message.
TEST_F(MessageLobbyTest, AVesskWindowThatIsNoNumberMeansNoMessages) {
  Renew({"winid=12ab;token=t0k"});
  MsgVesskHandler::Instance().Init();
  MsgVesskHandler::Instance().OnLogin();
  EXPECT_EQ(MsgVesskHandler::Instance().MallWindow(), 0);
  EXPECT_THAT(windows->copyData, IsEmpty());

  Renew({});
  MsgVesskHandler::Instance().Init();
  EXPECT_THAT(MessageBoxes(), ElementsAre("登录游戏失败，请关闭游戏后从Velnora中心或桌面游戏图标进入游戏"));
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
}

// Each argument is stored with ";" after it, the last one included. Missing arguments bring up a
// message here but no quit, unlike in the Vessk, Tarsk and W58 lobbies.
TEST_F(MessageLobbyTest, ArgumentLobbiesStoreTheirArgumentsOrSayTheyAreMissing) {
  Renew({"a=1", "b"});
  PCWpz::Instance().Init();
  EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), "a=1;b;");
  Renew({});
  PCQe38::Instance().Init();
  EXPECT_THAT(MessageBoxes(), ElementsAre("命令行参数缺失"));
  EXPECT_FALSE(Vell::Application::IsQuitRequested());
  EXPECT_FALSE(Vell::Preferences::HasKey("morlen_launch_arguments"));
}

// The arguments are joined with blanks and kept from the first "{" to the last "}". In the second
// row that drops the leading "x" and keeps the text after the inner "}}", up to "uid:9}". An
// opening brace alone, a closing one alone, or the two in the wrong order give no object, and the
// game quits.
TEST_F(MessageLobbyTest, TheW58LobbyKeepsTheObjectOfItsArguments) {
  const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
      {{"a", "{uid:7}"}, "{uid:7}", nullptr},
      {{"x", "{\\\"uid\\\":5,", "n:{a}}", "uid:9}"}, "{\\\"uid\\\":5, n:{a}} uid:9}", nullptr},
      {{"{x,"}, nullptr, "未找到有效的json数据，请关闭重新登录"},
      {{"x}"}, nullptr, "未找到有效的json数据，请关闭重新登录"},
      {{"} {"}, nullptr, "未找到有效的json数据，请关闭重新登录"},
      {{}, nullptr, "登录游戏失败，请关闭游戏后从桌面游戏图标进入游戏"},
  };
  for (const auto& [arguments, record, message] : cases) {
    Renew(arguments);
    PCW58::Instance().Init();
    if (record) {
      EXPECT_EQ(Vell::Preferences::GetString("morlen_launch_arguments"), record);
      EXPECT_FALSE(Vell::Application::IsQuitRequested());
    } else {
      EXPECT_THAT(MessageBoxes(), ElementsAre(message));
      EXPECT_TRUE(Vell::Application::IsQuitRequested());
    }
  }
  // The result runs from behind "uid:" through the next "}", brace included. In the following line
  // the quoted "uid" does not match, as a quote stands before its colon, so the later "uid:9}" is
  // found. Without a match the result is empty.
  EXPECT_EQ(PCW58::FindUid("{uid:7}"), "7}");
  EXPECT_EQ(PCW58::FindUid("{\"uid\":5, n:{a}} uid:9}"), "9}");
  EXPECT_EQ(PCW58::FindUid("{uid:{a,b}, x:1}"), "{a,b}");
  EXPECT_EQ(PCW58::FindUid("{name:x}"), "");
}

TEST_F(MessageLobbyTest, TheLobbyLogAppendsStampedLinesToTheFileOfTheDay) {
  // The clock runs on from this moment, so the patterns below accept the seconds 09 to 19.
  Vell::DateTime::SetNow({.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7, .second = 9});
  LogMgr::Info("started");
  LogMgr::Warn("slow");
  LogMgr::Error("lost");
  const std::string file = (std::filesystem::path(LogMgr::Folder()) / "log2024-03-05.log").string();
  ASSERT_TRUE(Vell::Files::Exists(file));
  // The empty last part shows that the file ends with a line break, so the next entry starts on a
  // line of its own.
  EXPECT_THAT(Vell::Strings::Split(Vell::Files::Read(file), '\n'),
              ElementsAre(MatchesRegex(R"(\[2024-03-05-14:07:(09|1[0-9])\] Info:started)"),
                          MatchesRegex(R"(\[2024-03-05-14:07:(09|1[0-9])\] Warn:slow)"),
                          MatchesRegex(R"(\[2024-03-05-14:07:(09|1[0-9])\] Error:lost)"), ""));
}

}  // namespace
}  // namespace Halcyra
