#include "server/Listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Loopback {

RefusingPort::RefusingPort(int wanted) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const int reuse = wanted != 0;
  setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);

  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(wanted), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0) {
    // Saved first, because close may change errno. A constructor that throws gets no destructor
    // call, hence the close here.
    const int error = errno;
    close(descriptor);
    throw std::system_error(error, std::generic_category(), "Cannot take loopback port " + std::to_string(wanted));
  }
  port = ntohs(address.sin_port);
}

RefusingPort::~RefusingPort() { close(descriptor); }

Listener::Listener(int port) : socket(port) {
  if (listen(socket.descriptor, SOMAXCONN) != 0) throw std::system_error(errno, std::generic_category(), "listen");
}

std::unique_ptr<Connection> Listener::Accept() {
  for (;;) {
    const int client = accept4(socket.descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (client >= 0) return std::make_unique<Connection>(client);
    // A signal, or a client that left before it was accepted, must not end the loop.
    if (errno != EINTR && errno != ECONNABORTED) return nullptr;
  }
}

// The descriptor stays reserved until destruction, so a thread still in Accept cannot meet a
// reused number.
void Listener::Close() { shutdown(socket.descriptor, SHUT_RDWR); }

}  // namespace Loopback
