#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace Halcyra {

/// How an operation of a socket ended.
struct SocketResult {
  enum class Kind { Done, NoAddress, NotStarted, Failed };

  Kind kind = Kind::Done;
  std::string error;
  size_t count = 0;  ///< The bytes received; 0 when the peer has closed.
};

/// One TCP connection, called from the main thread and served by a worker that all sockets share.
/// A completion runs, and ends, in the scheduler's pump; it must keep alive the bytes that its operation was given.
/// Every call but `Connect` and `Close` throws when it cannot be done.
class TcpSocket {
 public:
  using Completion = Vell::Callback<void(const SocketResult&)>;

  /// In the order in which they are passed. Only a lookup that finds nothing leads back, to `Idle`.
  enum class State { Idle, LookingUp, Unconnected, Connected, Closed };
  enum class Direction { Receive, Send };

  TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  ~TcpSocket();

  State GetState() const;

  /// Looks the host up and connects to its first address.
  void Connect(const std::string& host, int port, Completion done);
  /// Receives up to the room's size. One at a time.
  void Receive(std::span<char> room, Completion done);
  /// Writes all the bytes. One at a time.
  void Send(std::string_view bytes, Completion done);

  /// Blocks until the rest of the send in flight and then these bytes are written, or the send time-out has passed.
  void SendNow(std::string_view bytes);
  /// Ends both directions in order.
  void Shutdown();
  /// Operations under way end as failed.
  void Close();

  /// The times are in milliseconds, rounded up to seconds.
  void SetKeepAlive(bool on, uint32_t idleTime, uint32_t interval);
  /// In milliseconds; 0 or less is none.
  int Timeout(Direction direction) const;
  void SetTimeout(Direction direction, int milliseconds);

 private:
  class Link;
  class Worker;

  std::shared_ptr<Link> link;
};

}  // namespace Halcyra
