#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "engine/application/Application.h"
#include "engine/application/Preferences.h"
#include "engine/application/Settings.h"
#include "platform/Register.h"
#include "platform/host/LobbyPipe.h"
#include "platform/host/RecordingWindowSystem.h"
#include "platform/pipe/Crypter.h"
#include "platform/pipe/MsgHandler.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using namespace testing;
using Testing::RecordingWindowSystem;

constexpr std::string_view Key = "QWERTYUIOPASDFGHJKLZ";
constexpr uint32_t Check = 0x5A17C3E9;

std::string Word(uint32_t value) {
  std::string bytes;
  for (int index = 0; index < 4; ++index) bytes.push_back(static_cast<char>(value >> (8 * index)));
  return bytes;
}

uint32_t WordAt(std::string_view bytes, size_t offset) {
  uint32_t value = 0;
  for (int index = 3; index >= 0; --index) value = value << 8U | static_cast<uint8_t>(bytes[offset + index]);
  return value;
}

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

/// A lobby that serves the pipe on a Unix socket in the test's folder, and the game's window system.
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

  ~PipeLinkTest() override {
    if (peer >= 0) close(peer);
    if (listener >= 0) close(listener);
  }

  void Serve(const std::string& name) {
    listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = LobbyPipe::PathFor(name);
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 1), 0);
  }

  /// Starts the handler with the launch argument, and takes the game's end of the pipe.
  void Launch(const std::string& argument) {
    Vell::Application::Info().arguments = {"/games/halcyra", argument};
    MsgHandler::Instance().Init();
    if (listener >= 0) peer = accept(listener, nullptr, nullptr);
  }

  std::string ReadExactly(size_t count) const {
    std::string bytes(count, '\0');
    size_t got = 0;
    while (got < count) {
      const ssize_t read = recv(peer, bytes.data() + got, count - got, 0);
      if (read <= 0) break;
      got += static_cast<size_t>(read);
    }
    bytes.resize(got);
    return bytes;
  }

  /// The deciphered body of the next frame from the game.
  std::string ReceiveBody() const {
    const std::string header = ReadExactly(12);
    EXPECT_EQ(WordAt(header, 4), WordAt(header, 0) ^ Check);
    return Crypter::Decrypt(ReadExactly(WordAt(header, 0)), Key);
  }

  void SendRaw(const std::string& bytes) const { ASSERT_EQ(send(peer, bytes.data(), bytes.size(), 0), bytes.size()); }

  void SendFrame(const std::string& body, uint32_t check) const {
    const std::string cipher = Crypter::Encrypt(body, Key);
    SendRaw(Word(cipher.size()) + Word(check) + Word(0) + cipher);
  }

  void SendCommand(int32_t command, const std::string& data) const {
    const std::string cipher = Crypter::Encrypt(Word(command) + Word(data.size()) + data + Word(0), Key);
    SendRaw(Word(cipher.size()) + Word(cipher.size() ^ Check) + Word(0) + cipher);
  }

  RecordingWindowSystem* windows = nullptr;
  int listener = -1;
  int peer = -1;
};

TEST_F(PipeLinkTest, TheLobbyHearsTheGreetingHidesAndShowsTheWindowAndHearsTheGoodbye) {
  Serve("room7");
  Launch("ID=u1,key=k3y,PROCPARA=room7");
  ASSERT_GE(peer, 0);
  EXPECT_EQ(ReceiveBody(), "HELLO TARSKGAME");
  EXPECT_EQ(Vell::Preferences::GetString("tarskgame_launch_arguments"), "ID=u1,key=k3y,PROCPARA=room7");

  Step();  // No traffic: nothing read, nothing shown.
  EXPECT_THAT(windows->calls, IsEmpty());
  SendCommand(3, Word(0));
  SendCommand(99, "ignored");
  ASSERT_TRUE(StepUntil([&] {
    MsgHandler::Instance().Update();
    return !windows->calls.empty();
  }));
  EXPECT_THAT(windows->calls, ElementsAre("Show 100 0"));
  EXPECT_FALSE(windows->windows[RecordingWindowSystem::Game].visible);
  SendCommand(3, Word(7));
  ASSERT_TRUE(StepUntil([&] {
    MsgHandler::Instance().Update();
    return windows->windows[RecordingWindowSystem::Game].visible;
  }));

  MsgHandler::Instance().GameExit();
  const std::string goodbye = ReceiveBody();
  EXPECT_EQ(goodbye, Word(1) + Word(0) + Word(0));
  EXPECT_EQ(MsgHandler::Instance().Pipe(), nullptr);
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// What the lobby does wrong, and the failure that the game logs before it closes the link and quits.
struct PipeFault {
  void (*act)(PipeLinkTest& lobby);
  const char* message;
};

const PipeFault pipeFaults[] = {
    {[](PipeLinkTest& lobby) { lobby.SendRaw(Word(8) + Word(8 ^ Check) + Word(0)); }, "接收到的加密数据错误！"},
    {[](PipeLinkTest& lobby) { lobby.SendRaw(Word(65537) + Word(0) + Word(0)); }, "接收到的加密数据错误！"},
    {[](PipeLinkTest& lobby) { lobby.SendFrame(Word(4) + Word(0), 12345); }, "接收到的加密数据错误！"},
    {[](PipeLinkTest& lobby) { lobby.SendFrame(Word(3) + Word(0xFFFFFFF8U), 0); }, "解密后的数据格式错误！"},
    {[](PipeLinkTest& lobby) { lobby.SendFrame(Word(3) + Word(2) + "ab", 0); }, "bytes of data, not 4"},
    {[](PipeLinkTest& lobby) { lobby.SendRaw(Word(16) + Word(0) + Word(0) + std::string(16, 'j')); },
     "解密后的数据格式错误！"},
    {[](PipeLinkTest& lobby) { close(std::exchange(lobby.peer, -1)); }, "管道由大厅侧断开"},
};

class PipeFaultTest : public PipeLinkTest, public WithParamInterface<PipeFault> {};

TEST_P(PipeFaultTest, ClosesTheLinkAndQuits) {
  Serve("room");
  Launch("ID=u1,key=k3y,PROCPARA=room");
  ASSERT_EQ(ReceiveBody(), "HELLO TARSKGAME");
  GetParam().act(*this);
  ASSERT_TRUE(StepUntil([&] {
    MsgHandler::Instance().Update();
    return MsgHandler::Instance().Pipe() == nullptr;
  }));
  EXPECT_TRUE(Vell::Application::IsQuitRequested());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().message)));
}

INSTANTIATE_TEST_SUITE_P(Frames, PipeFaultTest, ValuesIn(pipeFaults),
                         [](const TestParamInfo<PipeFault>& info) { return "Fault" + std::to_string(info.index); });

TEST_F(PipeLinkTest, AFrameAtTheLargestLengthWithAZeroCheckIsRead) {
  Serve("room");
  Launch("ID=u1,key=k3y,PROCPARA=room");
  ASSERT_EQ(ReceiveBody(), "HELLO TARSKGAME");
  // N + 8 bytes with no trailing zero word: accepted.
  std::string body = Word(3) + Word(65512) + Word(0);
  body.resize(65512 + 8, 'p');
  const std::string cipher = Crypter::Encrypt(body, Key);
  ASSERT_EQ(cipher.size(), 65536U);
  SendRaw(Word(cipher.size()) + Word(0) + Word(0) + cipher);
  ASSERT_TRUE(StepUntil([&] {
    MsgHandler::Instance().Update();
    return !windows->calls.empty();
  }));
  EXPECT_THAT(windows->calls, ElementsAre("Show 100 0"));
  EXPECT_NE(MsgHandler::Instance().Pipe(), nullptr);
}

TEST_F(PipeLinkTest, LaunchArgumentsThatCannotReachALobbyShowWhyAndQuit) {
  const std::pair<std::string, const char*> cases[] = {
      {"ID=u1,key=k3y", "参数无效，请在Tarsk游戏大厅中启动【Quillspire】！"},
      {"ID=u1,key=k3y,PROCPARA=../escape", "跟大厅建立连接失败"},
      {"ID=u1,key=k3y,PROCPARA=a\\b", "跟大厅建立连接失败"},
  };
  for (const auto& [argument, message] : cases) {
    engine.reset();
    engine.emplace();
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

}  // namespace
}  // namespace Halcyra
