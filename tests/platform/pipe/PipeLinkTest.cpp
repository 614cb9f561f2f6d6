#include <thread>

#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "engine/base/Utf.h"
#include "platform/Register.h"
#include "platform/host/PipeApi.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/pipe/Crypter.h"
#include "platform/pipe/MsgHandler.h"
#include "platform/pipe/PipeLobby.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Testing::PipeLobby;
using Testing::RecordingWindowSystem;
using Testing::Word;

constexpr std::string_view Key = PipeLobby::Key;
constexpr uint32_t Check = PipeLobby::Check;

TEST(CrypterTest, BlocksArePaddedAndEveryLengthComesBack) {
  const std::pair<size_t, size_t> sizes[] = {{0, 16}, {4, 16}, {12, 24}, {15, 32}};
  for (const auto& [plain, cipher] : sizes) EXPECT_EQ(Crypter::Encrypt(std::string(plain, 'x'), Key).size(), cipher);
  for (size_t length = 0; length < 40; ++length) {
    std::string plain;
    for (size_t index = 0; index < length; ++index) plain.push_back(static_cast<char>(index * 37));
    const std::string cipher = Crypter::Encrypt(plain, Key);
    EXPECT_EQ(Crypter::Decrypt(cipher, Key), plain) << length;
    if (length > 0) {
      EXPECT_NE(cipher.substr(0, std::min<size_t>(length, 8)), plain.substr(0, 8));
    }
  }
  EXPECT_EQ(Crypter::Decrypt("ab" + Crypter::Encrypt("abslice", 2, 5, Key) + "z", 2, 16, Key), "slice");
}

TEST(CrypterTest, BadInputAndShortKeysFailWithTheirMessage) {
  std::string altered = Crypter::Encrypt("HELLO TARSKGAME", Key);
  altered[altered.size() - 1] ^= 1;
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { Crypter::Encrypt("x", "SHORTKEY"); }, "key is null."},
      {[] { Crypter::Decrypt(std::string(15, 'a'), Key); }, "len is not correct."},
      {[] { Crypter::Decrypt(std::string(20, 'a'), Key); }, "len is not correct."},
      {[&] { Crypter::Decrypt(altered, Key); }, "tail is not filled correct."},
  };
  for (const auto& [call, message] : cases) EXPECT_THAT(call, ThrowsMessage<CrypterException>(StrEq(message)));
}

/// The game's window system and the settings that it shares with the lobby.
class PipeLinkTest : public Testing::EngineTest {
 public:
  PipeLinkTest() {
    RegisterPlatform();
    windows = &RecordingWindowSystem::Install();
    Vell::Settings::Set("lobbyPipeFolder", folder.Path("pipes"));
    Vell::Settings::Set("tarskPipeKey", std::string(Key));
    Vell::Settings::Set("tarskPipeCheck", int64_t{Check});
    std::filesystem::create_directories(folder.Path("pipes"));
  }

  /// Starts the handler with the launch argument.
  static void Launch(const std::string& argument) {
    Vell::Application::Info().arguments = {"/games/halcyra", argument};
    MsgHandler::Instance().Init();
  }

  /// Polls the pipe each frame until the condition holds.
  bool UpdateUntil(Vell::FunctionRef<bool()> condition) {
    return StepUntil([&] {
      MsgHandler::Instance().Update();
      return condition();
    });
  }

  static bool Broken() { return MsgHandler::Instance().Pipe() == nullptr; }

  RecordingWindowSystem* windows = nullptr;
};

TEST_F(PipeLinkTest, TheLobbyHearsTheGreetingHidesAndShowsTheWindowAndHearsTheGoodbye) {
  PipeLobby lobby("room7");
  Launch("ID=u1,key=k3y,PROCPARA=room7");
  EXPECT_EQ(MsgHandler::Instance().Pipe()->PipePath(), R"(\\.\PIPE\TARSKGAMEroom7)");
  EXPECT_EQ(lobby.Next(), "HELLO TARSKGAME");
  EXPECT_EQ(Vell::Preferences::GetString("tarskgame_launch_arguments"), "ID=u1,key=k3y,PROCPARA=room7");

  Step();  // No traffic: nothing read, nothing shown.
  EXPECT_THAT(windows->calls, IsEmpty());
  lobby.SendCommand(3, Word(0));
  lobby.SendCommand(99, "ignored");
  ASSERT_TRUE(UpdateUntil([&] { return !windows->calls.empty(); }));
  EXPECT_THAT(windows->calls, ElementsAre("Show 100 0"));
  EXPECT_FALSE(windows->windows[RecordingWindowSystem::Game].visible);
  lobby.SendCommand(3, Word(7));
  ASSERT_TRUE(UpdateUntil([&] { return windows->windows[RecordingWindowSystem::Game].visible; }));

  MsgHandler::Instance().GameExit();
  EXPECT_EQ(lobby.Next(), Word(1) + Word(0) + Word(0));
  EXPECT_TRUE(Broken());
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PipeLinkTest, ALobbyThatServesItsPipeLateIsStillReachedWithinTheTimeOut) {
  PipeLobby lobby("late", SIZE_MAX, 150);
  Launch("ID=u1,key=k3y,PROCPARA=late");
  EXPECT_EQ(lobby.Next(), "HELLO TARSKGAME");
  EXPECT_FALSE(Broken());
  EXPECT_FALSE(Vell::Application::IsQuitRequested());

  // Nobody serves this one: the tries end with the time-out.
  struct Quiet : INamedPipeClientCallBack {
    void OnReceiveMsg(int32_t /*cmd*/, const std::string& /*data*/) override {}
    void OnConnectionBroken(NamedPipeClient& /*client*/) override { ++broken; }
    int broken = 0;
  } quiet;
  NamedPipeClient nobody(quiet);
  EXPECT_FALSE(nobody.Connect("nobody", 50));
  EXPECT_EQ(quiet.broken, 0) << "a link that never opened is not broken";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("管道连接失败")));
}

/// What the lobby does wrong while the game reads, and the failure that the game logs before it closes the link
/// and quits.
struct ReadFault {
  void (*act)(PipeLobby& lobby);
  const char* message;
};

std::string Altered(std::string cipher) {
  cipher.back() = static_cast<char>(cipher.back() ^ 1);
  return cipher;
}

const ReadFault readFaults[] = {
    {[](PipeLobby& lobby) { lobby.SendRaw(Word(8) + Word(8 ^ Check) + Word(0)); }, "接收到的加密数据错误！"},
    {[](PipeLobby& lobby) { lobby.SendRaw(Word(65537) + Word(0) + Word(0)); }, "接收到的加密数据错误！"},
    {[](PipeLobby& lobby) { lobby.SendFrame(Word(4) + Word(0), 12345); }, "接收到的加密数据错误！"},
    {[](PipeLobby& lobby) { lobby.SendFrame(Word(3) + Word(0xFFFFFFF8U)); }, "解密后的数据格式错误！"},
    {[](PipeLobby& lobby) { lobby.SendFrame(Word(3) + Word(9) + "short"); }, "解密后的数据格式错误！"},
    {[](PipeLobby& lobby) { lobby.SendFrame(Word(3) + Word(2) + "ab"); }, "bytes of data, not 4"},
    {[](PipeLobby& lobby) {
       const std::string cipher = Altered(Crypter::Encrypt(Word(3) + Word(4) + Word(0), Key));
       lobby.SendRaw(Word(cipher.size()) + Word(0) + Word(0) + cipher);
     },
     "tail is not filled correct."},
    {[](PipeLobby& lobby) { lobby.SendRaw(Word(20) + Word(0) + Word(0) + std::string(20, 'j')); },
     "len is not correct."},
    {[](PipeLobby& lobby) { lobby.Close(); }, "管道由大厅侧断开"},
    // The header, then the lobby goes while the game waits for the body.
    {[](PipeLobby& lobby) {
       lobby.SendRaw(Word(32) + Word(0) + Word(0));
       lobby.Close(400);  // Long enough for the game to be waiting for the body, even under a sanitizer.
     },
     "接收数据失败(GetOverlappedResult), error=233"},
    {[](PipeLobby& lobby) {
       lobby.SendRaw(Word(32) + Word(0) + Word(0) + "cut");
       lobby.Close();
     },
     "接收数据失败(ReadFile), error=233"},
    // The header, and then nothing: the read gives up after 5000 ms.
    {[](PipeLobby& lobby) { lobby.SendRaw(Word(32) + Word(0) + Word(0)); },
     "接收数据超时(WaitForSingleObject), rt=258"},
};

class PipeReadFaultTest : public PipeLinkTest, public WithParamInterface<ReadFault> {};

TEST_P(PipeReadFaultTest, ClosesTheLinkAndQuits) {
  PipeLobby lobby("room");
  Launch("ID=u1,key=k3y,PROCPARA=room");
  ASSERT_EQ(lobby.Next(), "HELLO TARSKGAME");
  GetParam().act(lobby);
  ASSERT_TRUE(UpdateUntil(&PipeLinkTest::Broken));
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(Frames, PipeReadFaultTest, ValuesIn(readFaults),
                         [](const TestParamInfo<ReadFault>& info) { return "Fault" + std::to_string(info.index); });

/// How the lobby fails the game's goodbye, how long that goodbye is, and what the game logs.
struct SendFault {
  size_t framesRead;  ///< Frames the lobby reads before it hangs.
  int closeAfterMs;   ///< When it closes its end: 0 at once, -1 never, else that long after the game's bytes arrive.
  size_t dataBytes;
  const char* message;
};

const SendFault sendFaults[] = {
    {SIZE_MAX, 0, 0, "发送数据失败(WriteFile), error=233"},
    {1, 100, 0, "发送数据失败(FlushFileBuffers), error=233"},
    {1, -1, 0, "发送数据失败(FlushFileBuffers), error=121"},
    // More than the socket holds: the write waits, and the lobby goes, or hangs, meanwhile.
    {1, 100, 4 << 20, "发送数据失败(GetOverlappedResult), error=233"},
    {1, -1, 4 << 20, "发送数据超时(WaitForSingleObject), rt=258"},
};

class PipeSendFaultTest : public PipeLinkTest, public WithParamInterface<SendFault> {};

TEST_P(PipeSendFaultTest, ClosesTheLinkOnceAndQuitsWithoutHanging) {
  const SendFault& fault = GetParam();
  PipeLobby lobby("room", fault.framesRead);
  Launch("ID=u1,key=k3y,PROCPARA=room");
  ASSERT_EQ(lobby.Next(), "HELLO TARSKGAME");
  if (fault.closeAfterMs == 0) {
    lobby.Close();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } else if (fault.closeAfterMs > 0) {
    lobby.CloseOnceWritten(fault.closeAfterMs);
  }
  const std::shared_ptr<NamedPipeClient> pipe = MsgHandler::Instance().Pipe();
  pipe->SendMsg(11, std::string(fault.dataBytes, 'x'));
  EXPECT_FALSE(pipe->IsConnected());
  EXPECT_TRUE(Broken());
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
  MsgHandler::Instance().GameExit();  // Nothing more to close, and nothing more to log.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault.message)));
}

INSTANTIATE_TEST_SUITE_P(Goodbyes, PipeSendFaultTest, ValuesIn(sendFaults),
                         [](const TestParamInfo<SendFault>& info) { return "Fault" + std::to_string(info.index); });

TEST_F(PipeLinkTest, AFrameAtTheLargestLengthWithAZeroCheckIsRead) {
  PipeLobby lobby("room");
  Launch("ID=u1,key=k3y,PROCPARA=room");
  ASSERT_EQ(lobby.Next(), "HELLO TARSKGAME");
  // N + 8 bytes with no trailing zero word: accepted.
  std::string body = Word(3) + Word(65512) + Word(0);
  body.resize(65512 + 8, 'p');
  const std::string cipher = Crypter::Encrypt(body, Key);
  ASSERT_EQ(cipher.size(), 65536U);
  lobby.SendRaw(Word(cipher.size()) + Word(0) + Word(0) + cipher);
  ASSERT_TRUE(UpdateUntil([&] { return !windows->calls.empty(); }));
  EXPECT_THAT(windows->calls, ElementsAre("Show 100 0"));
  EXPECT_FALSE(Broken());
}

TEST_F(PipeLinkTest, LaunchArgumentsThatCannotReachALobbyShowWhyAndQuit) {
  const std::pair<std::string, const char*> cases[] = {
      {"ID=u1,key=k3y", "参数无效，请在Tarsk游戏大厅中启动【Quillspire】！"},
      {"ID=u1,key=k3y,PROCPARA=../escape", "跟大厅建立连接失败"},
      {"ID=u1,key=k3y,PROCPARA=a\\b", "跟大厅建立连接失败"},
  };
  for (const auto& [argument, message] : cases) {
    Renew();
    windows = &RecordingWindowSystem::Install();
    Vell::Settings::Set("lobbyPipeFolder", folder.Path("pipes"));
    Launch(argument);
    ASSERT_EQ(windows->messageBoxes.size(), 1U) << argument;
    EXPECT_EQ(windows->messageBoxes[0].text, message);
    EXPECT_TRUE(Vell::Application::IsQuitRequested());
    EXPECT_FALSE(Vell::Preferences::HasKey("tarskgame_launch_arguments"));
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PipeLinkTest, PipeFunctionsRefuseWhatTheyCannotDoAtOnce) {
  EXPECT_EQ(PipeApi::SocketPath(u"\\\\.\\pipe\\TARSKGAMEx"),
            (std::filesystem::path(folder.Path("pipes")) / "TARSKGAMEx").string());
  for (const char16_t* path : {u"\\\\.\\pipe\\..", u"\\\\.\\pipe\\a/b", u"/tmp/file", u"\\\\.\\pipe\\"}) {
    EXPECT_EQ(PipeApi::SocketPath(path), "") << Vell::Utf::ToUtf8(path);
  }
  const auto open = [](std::u16string_view path) {
    return PipeApi::CreateFile(path, PipeApi::GENERIC_READ, 0, nullptr, PipeApi::OPEN_EXISTING, 0, 0);
  };
  EXPECT_EQ(open(u"\\\\.\\pipe\\nobody"), PipeApi::INVALID_HANDLE_VALUE);
  EXPECT_EQ(PipeApi::GetLastError(), PipeApi::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(open(u"/etc/passwd"), PipeApi::INVALID_HANDLE_VALUE);
  EXPECT_EQ(PipeApi::GetLastError(), PipeApi::ERROR_INVALID_NAME);

  // An event that nothing could signal: a finite wait runs out, an endless one fails at once.
  const HANDLE event = PipeApi::CreateEvent(nullptr, false, false, nullptr);
  EXPECT_EQ(PipeApi::WaitForSingleObject(event, 20), PipeApi::WAIT_TIMEOUT);
  EXPECT_EQ(PipeApi::WaitForSingleObject(event, PipeApi::INFINITE), PipeApi::WAIT_FAILED);
  const HANDLE ready = PipeApi::CreateEvent(nullptr, false, true, nullptr);
  EXPECT_EQ(PipeApi::WaitForSingleObject(ready, PipeApi::INFINITE), PipeApi::WAIT_OBJECT_0);
  EXPECT_EQ(PipeApi::WaitForSingleObject(ready, 0), PipeApi::WAIT_TIMEOUT) << "auto-reset by the first wait";
  EXPECT_TRUE(PipeApi::CloseHandle(event));
  EXPECT_TRUE(PipeApi::CloseHandle(ready));
  EXPECT_FALSE(PipeApi::CloseHandle(ready));
  EXPECT_EQ(PipeApi::GetLastError(), PipeApi::ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace Halcyra
