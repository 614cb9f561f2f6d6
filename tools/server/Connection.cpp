/*
 * Wraps a connected socket in blocking reads and writes that hide partial transfers and
 * interrupted calls. Close and Reset end the traffic but leave the descriptor open, because
 * another thread may still be blocked on it. The destructor alone releases it, so the object must
 * outlive the calls of other threads.
 */
#include "server/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>

namespace Loopback {

Connection::Connection(int descriptor) : descriptor(descriptor) {
  const int on = 1;
  // Without this the kernel may gather small writes into one segment, which would undo Trickle.
  setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Connection::~Connection() { close(descriptor); }

// What arrived before an early end is dropped. A count of 0 gives an empty string without touching
// the socket.
std::optional<std::string> Connection::Read(size_t count) {
  std::string bytes(count, '\0');
  for (size_t done = 0; done < count;) {
    const ssize_t received = TEMP_FAILURE_RETRY(recv(descriptor, bytes.data() + done, count - done, 0));
    if (received <= 0) return std::nullopt;
    done += received;
  }
  return bytes;
}

std::string Connection::ReadToEnd() {
  std::string bytes;
  std::array<char, 65536> chunk;
  for (;;) {
    const ssize_t received = TEMP_FAILURE_RETRY(recv(descriptor, chunk.data(), chunk.size(), 0));
    if (received <= 0) return bytes;
    bytes.append(chunk.data(), received);
  }
}

bool Connection::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a write to an ended connection into an error result; otherwise SIGPIPE
    // would by default end the process.
    const ssize_t sent = TEMP_FAILURE_RETRY(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    if (sent < 0) return false;
    bytes.remove_prefix(sent);
  }
  return true;
}

bool Connection::Trickle(std::string_view bytes, std::chrono::microseconds pause) {
  for (size_t index = 0; index < bytes.size(); ++index) {
    if (!Write(bytes.substr(index, 1))) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

void Connection::Close() { shutdown(descriptor, SHUT_RDWR); }

void Connection::Reset() {
  // Connecting to no address aborts the connection but keeps the descriptor, which another thread may be using.
  const sockaddr nowhere{.sa_family = AF_UNSPEC};
  if (connect(descriptor, &nowhere, sizeof nowhere) == 0) return;

  // Where the kernel refuses that, the reset goes out when the descriptor is closed.
  const linger abortive{.l_onoff = 1, .l_linger = 0};
  // A linger time of 0 makes close() discard unsent data and send a reset. Until then, the
  // shutdown below wakes a blocked reader.
  setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  shutdown(descriptor, SHUT_RD);
}

}  // namespace Loopback
