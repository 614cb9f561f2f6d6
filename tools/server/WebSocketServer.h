#pragma once

#include "server/Journal.h"
#include "server/TcpServer.h"

namespace Loopback {

/// A WebSocket endpoint that records the messages it gets and sends those it is given. Any thread may call it.
class WebSocketServer {
 public:
  /// Runs on a server thread for each message; it may call Send.
  using Handler = std::function<void(WebSocketServer& server, const std::string& message)>;

  explicit WebSocketServer(Handler handler = {}, int port = 0);

  int Port() const { return server.Port(); }

  /// "ws://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path = "/") const;

  /// How many clients are connected now.
  size_t ClientCount() const;

  /// The target of each handshake so far, such as "/?token=1".
  std::vector<std::string> Targets() const { return targets.Entries(); }

  /// Every message so far, oldest first.
  std::vector<std::string> Messages() const { return messages.Entries(); }

  /// Sends a message to every connected client.
  void Send(const std::string& text);
  void SendBinary(const std::string& bytes);

  /// Ends every connection with a close frame, after what was sent before.
  void Close();

  /// Ends every connection without one.
  void Drop() { server.CloseConnections(); }

 private:
  class Session;
  struct Outgoing;

  void Serve(Connection& connection);
  void Broadcast(const Outgoing& outgoing);

  Handler handler;
  Journal<std::string> targets;
  Journal<std::string> messages;
  mutable std::mutex mutex;
  std::vector<Session*> sessions;
  TcpServer server;
};

}  // namespace Loopback
