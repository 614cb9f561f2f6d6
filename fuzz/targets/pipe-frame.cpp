// What the lobby sends down its pipe, as the game's end reads it: frames of a length, a check and an enciphered body.
// A lobby of this program's own serves the pipe, takes the greeting and sends the input. The link must hand over only
// commands whose data lies inside their body, and must close once, whatever the bytes.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <thread>

#include "engine/application/Settings.h"
#include "engine/base/Utf.h"
#include "fuzz/Fuzz.h"
#include "platform/host/PipeApi.h"
#include "platform/pipe/Crypter.h"
#include "platform/pipe/NamedPipeClient.h"

using namespace Halcyra;

namespace {

constexpr std::string_view Key = "QWERTYUIOPASDFGHJKLZ";
constexpr uint32_t Check = 0x5A17C3E9;
constexpr std::string_view PipeName = "fuzz";
/// Within what a socket holds unread, so that the lobby can send it all before the game reads.
constexpr size_t MostBytes = 60000;

std::string Word(uint32_t value) {
  std::string bytes;
  for (int index = 0; index < 4; ++index) bytes.push_back(static_cast<char>(value >> (8 * index)));
  return bytes;
}

uint32_t WordAt(std::string_view bytes) {
  uint32_t value = 0;
  for (int index = 3; index >= 0; --index) value = value << 8U | static_cast<uint8_t>(bytes[index]);
  return value;
}

/// A frame as the lobby makes it, around a body that the lobby enciphers.
std::string Sealed(std::string_view body, bool checked) {
  const std::string cipher = Crypter::Encrypt(body, Key);
  const auto length = static_cast<uint32_t>(cipher.size());
  return Word(length) + Word(checked ? length ^ Check : 0) + Word(0) + cipher;
}

std::string Command(int32_t command, std::string_view data) {
  return Word(static_cast<uint32_t>(command)) + Word(static_cast<uint32_t>(data.size())) + std::string(data) + Word(0);
}

bool ReadAll(int socket, std::string& bytes, size_t count) {
  const size_t start = bytes.size();
  bytes.resize(start + count);
  for (size_t done = 0; done < count;) {
    const ssize_t got = recv(socket, bytes.data() + start + done, count - done, 0);
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

/// The lobby's listening socket, bound once for the whole run.
int Listener() {
  static const int listener = [] {
    const std::string path = PipeApi::SocketPath(Vell::Utf::ToUtf16(NamedPipeClient::PipePathFor(PipeName)));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    Fuzz::Require(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(socket, 1) == 0,
                  "the lobby serves its pipe");
    return socket;
  }();
  return listener;
}

/// Takes one connection, reads the greeting frame, sends the bytes, and closes once the game has its answer to the
/// greeting: a lobby that went sooner would fail the game's flush, which waits for the lobby to read.
void Serve(std::string bytes, std::future<void> greeted) {
  const int game = accept(Listener(), nullptr, nullptr);
  if (game < 0) return;
  std::string greeting;
  if (ReadAll(game, greeting, 12)) ReadAll(game, greeting, WordAt(greeting));
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t sent = send(game, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent <= 0) break;
    done += static_cast<size_t>(sent);
  }
  greeted.wait();
  close(game);
}

/// Checks what the link hands over.
struct Owner : INamedPipeClientCallBack {
  void OnReceiveMsg(int32_t /*cmd*/, const std::string& data) override {
    Fuzz::Require(data.size() <= 65536, "a command's data within the largest body");
    ++commands;
  }
  void OnConnectionBroken(NamedPipeClient& /*client*/) override { ++broken; }
  int commands = 0;
  int broken = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Fuzz::StartEngine();
  Vell::Settings::Set("lobbyPipeFolder", Fuzz::Scratch().string());
  Vell::Settings::Set("tarskPipeKey", std::string(Key));
  Vell::Settings::Set("tarskPipeCheck", int64_t{Check});
  Listener();
  return 0;
}

std::vector<std::string> Fuzz::Seeds() {
  // Raw: the lobby's commands as it sends them, and one cut short. Sealed: the same bodies, enciphered by the lobby.
  const std::string hide = Command(3, Word(0));
  const std::string show = Command(3, Word(7));
  const std::string front = Command(4, "");
  const std::string refuse = Command(12, "busy");
  const std::string raw = Sealed(hide, true) + Sealed(show, false) + Sealed(front, true) + Sealed(refuse, true);
  std::string sealed = "\x01";
  for (const std::string& body : {hide, show, front, refuse})
    sealed += Word(static_cast<uint32_t>(body.size())).substr(0, 2) + body;
  const std::string rawMode(1, 0);
  return {rawMode + raw, rawMode + raw.substr(0, raw.size() - 5), sealed};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::Input input(data, size);
  const uint8_t mode = input.Byte();
  std::string bytes;
  if ((mode & 1) == 0) {
    bytes = input.Bytes(MostBytes);
  } else {
    // Bodies behind a two-byte length, each sealed as the lobby would, so that the search reaches what lies inside.
    for (int index = 0; !input.Empty() && bytes.size() < MostBytes; ++index) {
      const size_t length = input.Byte() | size_t{input.Byte()} << 8;
      bytes += Sealed(input.Bytes(length), ((mode >> (1 + index % 7)) & 1) == 0);
    }
  }

  std::promise<void> greeted;
  std::thread lobby(Serve, bytes, greeted.get_future());
  Owner owner;
  {
    NamedPipeClient client(owner);
    const bool connected = client.Connect(std::string(PipeName), 1000);
    greeted.set_value();
    // The lobby has sent everything and closed once it is done: what the game reads from here is all there is.
    lobby.join();
    Fuzz::Require(connected, "the game reaches the lobby");
    for (size_t frames = 0; client.IsConnected() && frames <= bytes.size() / 12 + 1; ++frames) client.UpdateMsg();
    Fuzz::Require(!client.IsConnected(), "the link closes once the lobby has gone and every frame is read");
  }
  Fuzz::Require(owner.broken == 1, "the owner hears once that the link broke");
  return 0;
}
