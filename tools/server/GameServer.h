#pragma once

#include <mutex>
#include "server/Journal.h"

#include "server/TcpServer.h"

namespace Loopback {

/// A payload behind its length: four bytes, little-endian.
std::string Frame(std::string_view payload);

/// The server's side of the game protocol on one connection: frames, enciphered once the client has sent a key. Its
/// own thread receives; any thread may send.
class GameSession {
 public:
  explicit GameSession(Connection& connection) : connection(connection) {}

  /// The next payload, deciphered; nothing when the connection ends. A key frame on the way sets the key.
  std::optional<std::string> Receive();

  /// Enciphers and frames a payload; false when the connection has ended.
  bool Send(std::string payload);

  /// The client's key, or the empty string.
  std::string Key() const;

  /// The connection, for bytes and endings that break the protocol.
  Connection& Link() { return connection; }

 private:
  std::string Cipher(std::string payload) const;

  Connection& connection;
  mutable std::mutex mutex;  ///< Keeps frames whole between senders, and the key steady while one is enciphered.
  std::string key;
};

/// A game server that hands each payload to a handler, on the thread of that client.
class GameServer {
 public:
  using Handler = std::function<void(GameSession& session, const std::string& payload)>;
  /// Told on the session's thread when its connection has ended, before the session goes.
  using Parting = std::function<void(GameSession& session)>;

  /// A handler that sends each payload back.
  static void Echo(GameSession& session, const std::string& payload) { session.Send(payload); }

  explicit GameServer(Handler handler = Echo, int port = 0, Parting parting = nullptr);

  int Port() const { return server.Port(); }

  /// Every payload received so far, deciphered.
  std::vector<std::string> Messages() const { return messages.Entries(); }

  void CloseConnections() { server.CloseConnections(); }

 private:
  void Serve(Connection& connection);

  Handler handler;
  Parting parting;
  Journal<std::string> messages;
  TcpServer server;
};

}  // namespace Loopback
