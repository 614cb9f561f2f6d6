/*
 * Connects to a Unix stream socket and moves bytes over it within a time limit. `Open` yields an
 * object only once it is connected, and the object owns the descriptor until it is destroyed.
 * `Read` and `Write` fix one deadline at the start, then take turns waiting for the socket and
 * moving what it takes or gives without blocking.
 */
#include "platform/host/LobbyPipe.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/application/Settings.h"
#include "engine/base/Files.h"

namespace Halcyra {
namespace {

using Clock = std::chrono::steady_clock;

// Three system errors all mean that the other end is gone and become one number; others pass
// through unchanged.
int32_t ErrorOf(int number) {
  return number == EPIPE || number == ECONNRESET || number == ENOTCONN ? LobbyPipe::NotConnected : number;
}

/// Waits for the descriptor until the deadline; 0 when it is ready.
int32_t Await(int descriptor, short events, Clock::time_point deadline) {
  for (;;) {
    // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning on zero waits. Once the
    // deadline has passed the wait is 0, which still looks at the socket once.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd entry{.fd = descriptor, .events = events, .revents = 0};
    const int ready = poll(&entry, 1, static_cast<int>(std::max<int64_t>(left, 0)));
    // A hang-up or an error also counts as ready; the transfer that follows finds out which it is.
    if (ready > 0) return 0;
    if (ready == 0) return LobbyPipe::Timeout;
    if (errno != EINTR) return ErrorOf(errno);
  }
}

}  // namespace

LobbyPipe::~LobbyPipe() { close(descriptor); }

std::string LobbyPipe::Folder() {
  if (std::string folder = Vell::Settings::Get("lobbyPipeFolder", ""); !folder.empty()) return folder;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
  return (Vell::Files::Path("/tmp") / ("halcyra-" + std::to_string(getuid()))).string();
}

std::string LobbyPipe::PathFor(std::string_view name) {
  return (Vell::Files::Path(Folder()) / ("TARSKGAME" + std::string(name))).string();
}

std::unique_ptr<LobbyPipe> LobbyPipe::Open(std::string_view name) {
  const std::string path = PathFor(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its closing zero: with Linux's 108 bytes, 107 characters fit and 108
  // are refused.
  if (path.size() >= sizeof(address.sun_path)) return nullptr;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return nullptr;
  if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    close(descriptor);
    return nullptr;
  }
  return std::unique_ptr<LobbyPipe>(new LobbyPipe(descriptor));
}

int32_t LobbyPipe::Peek(uint32_t& available) const {
  available = 0;
  pollfd entry{.fd = descriptor, .events = POLLIN, .revents = 0};
  // An interrupted look counts as success with nothing waiting.
  if (poll(&entry, 1, 0) < 0) return errno == EINTR ? 0 : ErrorOf(errno);
  if ((entry.revents & (POLLERR | POLLNVAL)) != 0) return NotConnected;
  // A hang-up alone does not end it, as bytes sent before the close can still be read. If 10 bytes
  // came first, 10 are reported until they are read, and `NotConnected` after that.
  if ((entry.revents & (POLLIN | POLLHUP)) == 0) return 0;
  int count = 0;
  if (ioctl(descriptor, FIONREAD, &count) != 0) return ErrorOf(errno);
  // Readable with nothing to read: the lobby has closed its end.
  if (count <= 0) return NotConnected;
  available = static_cast<uint32_t>(count);
  return 0;
}

int32_t LobbyPipe::Read(size_t count, std::string& bytes, int timeoutMs) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // Sized in advance and filled in place, so the length is `count` even after a failure. The
  // content is complete only when the result is 0.
  bytes.assign(count, '\0');
  size_t got = 0;
  while (got < count) {
    if (const int32_t waited = Await(descriptor, POLLIN, deadline); waited != 0) return waited;
    const ssize_t read = recv(descriptor, bytes.data() + got, count - got, MSG_DONTWAIT);
    if (read == 0) return NotConnected;
    if (read < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return ErrorOf(errno);
    }
    got += static_cast<size_t>(read);
  }
  return 0;
}

int32_t LobbyPipe::Write(std::string_view bytes, int timeoutMs, size_t& written) const {
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // Counts up as bytes leave, so after a `Timeout` the caller knows how many have already gone.
  written = 0;
  while (written < bytes.size()) {
    if (const int32_t waited = Await(descriptor, POLLOUT, deadline); waited != 0) return waited;
    // `MSG_NOSIGNAL` turns a closed far end into an `EPIPE` error; without it a signal would by
    // default end the process.
    const ssize_t sent = send(descriptor, bytes.data() + written, bytes.size() - written, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return ErrorOf(errno);
    }
    written += static_cast<size_t>(sent);
  }
  return 0;
}

}  // namespace Halcyra
