#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Loopback {

/// The server's end of one TCP connection. Calls block; one thread may read while others write, close or reset.
class Connection {
 public:
  /// Takes a connected socket over.
  explicit Connection(int descriptor);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Exactly that many bytes, or nothing when the connection ends first.
  std::optional<std::string> Read(size_t count);

  /// All that arrives until the connection ends.
  std::string ReadToEnd();

  /// Writes all the bytes; false when the connection ends first.
  bool Write(std::string_view bytes);

  /// Writes the bytes one at a time, each in its own segment.
  bool Trickle(std::string_view bytes, std::chrono::microseconds pause = std::chrono::microseconds(200));

  /// Ends the connection in order, and wakes whoever is blocked on it.
  void Close();

  /// Ends the connection with a reset.
  void Reset();

  int Descriptor() const { return descriptor; }

 private:
  const int descriptor;
};

}  // namespace Loopback
