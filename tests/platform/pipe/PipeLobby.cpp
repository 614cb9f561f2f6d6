#include "platform/pipe/PipeLobby.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "engine/base/Utf.h"
#include "platform/host/PipeApi.h"
#include "platform/pipe/Crypter.h"
#include "platform/pipe/NamedPipeClient.h"

namespace Testing {

using namespace std::chrono_literals;
using Halcyra::Crypter;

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

PipeLobby::PipeLobby(const std::string& name, size_t framesToRead, int lateMs) : framesToRead(framesToRead) {
  // The path is found on the test's thread, where the settings are.
  const std::string path =
      Halcyra::PipeApi::SocketPath(Vell::Utf::ToUtf16(Halcyra::NamedPipeClient::PipePathFor(name)));
  server = std::thread([this, path, lateMs] { Serve(path, lateMs); });
}

PipeLobby::~PipeLobby() {
  if (closer.joinable()) closer.join();
  stopping = true;
  {
    std::lock_guard lock(mutex);
    if (connection) connection->Close();
  }
  server.join();
  if (listener >= 0) close(listener);
}

void PipeLobby::Serve(std::string path, int lateMs) {
  std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(socket, 1) != 0) {
    close(socket);
    std::lock_guard lock(mutex);
    ended = true;
    changed.notify_all();
    return;
  }
  {
    std::lock_guard lock(mutex);
    listener = socket;
  }
  int accepted = -1;
  while (accepted < 0 && !stopping) {
    pollfd wait{.fd = socket, .events = POLLIN, .revents = 0};
    if (poll(&wait, 1, 20) > 0) accepted = accept(socket, nullptr, nullptr);
  }
  Loopback::Connection* game = nullptr;
  {
    std::lock_guard lock(mutex);
    if (accepted >= 0) connection = std::make_unique<Loopback::Connection>(accepted);
    if (connection && stopping) connection->Close();
    game = connection.get();
    changed.notify_all();
  }
  for (size_t frame = 0; game && frame < framesToRead; ++frame) {
    const std::optional<std::string> header = game->Read(12);
    if (!header) break;
    const std::optional<std::string> cipher = game->Read(WordAt(*header, 0));
    if (!cipher || WordAt(*header, 4) != (WordAt(*header, 0) ^ Check)) break;
    std::lock_guard lock(mutex);
    bodies.push_back(Crypter::Decrypt(*cipher, Key));
    changed.notify_all();
  }
  std::lock_guard lock(mutex);
  ended = true;
  changed.notify_all();
}

std::optional<std::string> PipeLobby::Next() {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, 10s, [this] { return !bodies.empty() || ended; });
  if (bodies.empty()) return std::nullopt;
  std::string body = std::move(bodies.front());
  bodies.pop_front();
  return body;
}

Loopback::Connection* PipeLobby::Connected() {
  std::unique_lock lock(mutex);
  changed.wait_for(lock, 10s, [this] { return connection || ended; });
  return connection.get();
}

void PipeLobby::SendRaw(const std::string& bytes) {
  if (Loopback::Connection* game = Connected()) game->Write(bytes);
}

void PipeLobby::SendFrame(const std::string& body, uint32_t check) {
  const std::string cipher = Crypter::Encrypt(body, Key);
  SendRaw(Word(cipher.size()) + Word(check) + Word(0) + cipher);
}

void PipeLobby::SendCommand(int32_t command, const std::string& data) {
  const std::string cipher = Crypter::Encrypt(Word(command) + Word(data.size()) + data + Word(0), Key);
  SendRaw(Word(cipher.size()) + Word(cipher.size() ^ Check) + Word(0) + cipher);
}

void PipeLobby::Close(int afterMs) {
  Loopback::Connection* game = Connected();
  if (!game) return;
  if (afterMs == 0) return game->Close();
  closer = std::thread([game, afterMs] {
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    game->Close();
  });
}

void PipeLobby::CloseOnceWritten(int afterMs) {
  Loopback::Connection* game = Connected();
  if (!game) return;
  closer = std::thread([game, afterMs] {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    int waiting = 0;
    while ((ioctl(game->Descriptor(), FIONREAD, &waiting) != 0 || waiting == 0) &&
           std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
    game->Close();
  });
}

}  // namespace Testing
