#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/reflect/Type.h"
#include "net/TcpSocket.h"

namespace Halcyra {

class NetBuffer;
struct WriteMessage;

/// The link to the game server: one TCP connection that carries frames. A closed client is not used again.
/// Always held by a shared pointer; an operation under way keeps it alive. Results arrive in the scheduler's pump.
/// All but `Connect`, `SetReadLength` and the events throw before a `Connect` has found an address.
class NetClient : public std::enable_shared_from_this<NetClient> {
 public:
  using ConnectDelegate = Vell::Callback<void(bool isCompleted)>;
  using DisconnectDelegate = Vell::Action;
  using SendDelegate = Vell::Action;
  /// The bytes are valid only during the call.
  using ReceiveDelegate = Vell::Callback<void(std::string_view message, uint32_t length)>;

  static void Describe(Vell::TypeBuilder<NetClient>& type);

  /// A client that is not yet connected; `Connect` opens its link.
  NetClient();

  /// Connects to the host's first address. Answers false at once when the client has tried before, or is trying.
  void Connect(const std::string& host, int port, const ConnectDelegate& completeDelegate);
  /// Begins to receive, one chunk a frame. Call it once, after `Connect` has reported true.
  void StartReceive();
  /// Queues a frame; the delegate runs once it is written. When not connected, raises `DisconnectEvent` instead.
  void SendMsg(std::string_view data, const SendDelegate& sendDelegate = {});
  /// Writes what is queued, blocking for at most `SendTimeout`, then closes. Does nothing when not connected.
  void Disconnect();

  /// The most bytes that one frame of the game takes in.
  int ReadLength() const { return readLength; }
  /// Drops what is received and not yet delivered, so call it before `StartReceive`.
  void SetReadLength(int length);

  /// The times are in milliseconds.
  void SetKeepAlive(uint32_t onOff, uint32_t keepAliveTime, uint32_t keepAliveInterval);
  /// In milliseconds; 0 is none.
  int ReceiveTimeout() { return Socket().Timeout(TcpSocket::Direction::Receive); }
  void SetReceiveTimeout(int value) { Socket().SetTimeout(TcpSocket::Direction::Receive, value); }
  /// How long a blocking write may wait, in milliseconds; 0 is no limit. Throws before `Connect` has found the host.
  int SendTimeout() { return Socket().Timeout(TcpSocket::Direction::Send); }
  void SetSendTimeout(int value) { Socket().SetTimeout(TcpSocket::Direction::Send, value); }

  /// Raised once the link is closed: by `Disconnect`, by the server, by a failed read or write, or by a send after the
  /// link is lost.
  Vell::Event<>& DisconnectEvent() { return disconnectEvent; }
  /// Raised with each payload as it was received, and its length.
  Vell::Event<std::string_view, uint32_t>& ReceiveEvent() { return receiveEvent; }
  /// Removes the listeners of both events.
  void Clear();

  /// Closes every client and removes its listeners, telling none of them: a restart ends the game's links so.
  static void CloseAll();

 private:
  /// Throws when no address has been found yet.
  TcpSocket& Socket();
  bool IsConnected() const { return socket.GetState() == TcpSocket::State::Connected; }
  bool IsClosed() const { return socket.GetState() == TcpSocket::State::Closed; }

  void OnConnected(const SocketResult& result, const ConnectDelegate& completeDelegate);
  void OnReceived(const SocketResult& result, const NetBuffer& target, std::span<const char> room);
  void ProcessReadBuffer(size_t count);
  void Flush();
  void OnSent(const SocketResult& result, const std::shared_ptr<WriteMessage>& message);
  void CloseAndReport();

  TcpSocket socket;
  int readLength = 32768;
  std::shared_ptr<NetBuffer> readBuffer;
  std::deque<std::shared_ptr<WriteMessage>> writeQueue;
  bool receiving = false;  ///< From the start of a receive until its chunk is delivered.
  bool writing = false;
  int nestedReports = 0;
  Vell::Event<> disconnectEvent;
  Vell::Event<std::string_view, uint32_t> receiveEvent;
};

}  // namespace Halcyra
