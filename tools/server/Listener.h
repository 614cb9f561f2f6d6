#pragma once

#include <memory>

#include "server/Connection.h"

namespace Loopback {

/// A port of 127.0.0.1 that is held but not listened on, so that every connection to it is refused.
class RefusingPort {
 public:
  /// Takes the given port, or a free one for 0. Throws when it cannot.
  explicit RefusingPort(int port = 0);
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  int Port() const { return port; }

 private:
  friend class Listener;

  int descriptor;
  int port;
};

/// A listening port of 127.0.0.1, for a test that plays the server's side itself.
class Listener {
 public:
  /// Listens on the given port, or on a free one for 0. Throws when it cannot.
  explicit Listener(int port = 0);

  int Port() const { return socket.Port(); }

  /// Waits for the next client; null once the listener is closed.
  std::unique_ptr<Connection> Accept();

  /// Stops listening, and wakes whoever waits in Accept.
  void Close();

 private:
  RefusingPort socket;
};

}  // namespace Loopback
