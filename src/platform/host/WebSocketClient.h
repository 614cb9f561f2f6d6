#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"

namespace Halcyra {

/// What a server answered to a refused opening handshake.
struct WebSocketResponse {
  int statusCode = 0;
  std::string message;  ///< The reason phrase, or the body when there is none.
};

/// A WebSocket client for a server on this machine, such as a lobby's: text frames both ways. Its events run on the
/// main thread, in the scheduler's pump; the connection is served by a thread of its own, so no call blocks a frame
/// for long. A host name is tried at each of its addresses ("localhost" at both loopback ones). Main thread only.
class WebSocketClient {
 public:
  /// How long `Close` waits for what was sent before and the closing handshake.
  static constexpr int CloseTimeoutMs = 2000;
  /// How long the opening handshake may take.
  static constexpr int HandshakeTimeoutMs = 5000;

  /// An address "ws://host:port/path". Nothing is opened yet.
  explicit WebSocketClient(std::string url);
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;
  /// Drops the connection without a closing handshake; no event follows.
  ~WebSocketClient();

  const std::string& Url() const { return url; }

  /// The opening handshake has succeeded.
  Vell::Event<>& Opened();
  /// A text frame has arrived.
  Vell::Event<const std::string&>& MessageReceived();
  /// The address, the connection or the handshake has failed; the server's answer when it refused the handshake.
  Vell::Event<const std::string&, const std::optional<WebSocketResponse>&>& Failed();
  /// The server has closed the connection, with its close code and reason.
  Vell::Event<int, const std::string&>& Closed();

  /// Starts connecting. Later calls do nothing; an address that cannot be read fails at once, in the next pump.
  void Connect();
  bool IsOpen() const;
  /// Queues a text frame; nothing when the connection is not open.
  void Send(const std::string& text);
  /// Flushes the frames queued so far, then closes with the closing handshake, waiting at most `CloseTimeoutMs`.
  /// No event follows.
  void Close();

 private:
  class Link;

  std::string url;
  bool connecting = false;
  std::shared_ptr<Link> link;
};

}  // namespace Halcyra
