#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/Connection.h"

namespace Testing {

/// The Tarsk lobby's end of the pipe: a program of its own, so it serves the Unix socket of the pipe on a thread of
/// its own. It takes the game's connection, reads and deciphers the first `framesToRead` frames that the game sends,
/// and then reads nothing more, as a lobby that has hung.
class PipeLobby {
 public:
  static constexpr const char* Key = "QWERTYUIOPASDFGHJKLZ";
  static constexpr uint32_t Check = 0x5A17C3E9;

  /// Serves the pipe of that name in the folder of the pipes, at once or after that many milliseconds.
  explicit PipeLobby(const std::string& name, size_t framesToRead = SIZE_MAX, int lateMs = 0);
  ~PipeLobby();
  PipeLobby(const PipeLobby&) = delete;
  PipeLobby& operator=(const PipeLobby&) = delete;

  /// The next deciphered body from the game; nothing when none comes within 10 s or the game closed the pipe.
  std::optional<std::string> Next();

  /// Sends bytes as they stand, once the game is connected.
  void SendRaw(const std::string& bytes);
  /// Sends a frame around the enciphered body, with that check field.
  void SendFrame(const std::string& body, uint32_t check);
  void SendFrame(const std::string& body) { SendFrame(body, 0); }
  /// Sends a command with its data, as the lobby does.
  void SendCommand(int32_t command, const std::string& data);
  /// Closes the lobby's end, now or that many milliseconds from now.
  void Close(int afterMs = 0);
  /// Closes the lobby's end that many milliseconds after the game's next bytes have arrived unread, so that a write
  /// of the game's is under way however slowly the game comes to it.
  void CloseOnceWritten(int afterMs);

 private:
  void Serve(std::string path, int lateMs);
  Loopback::Connection* Connected();

  std::mutex mutex;
  std::condition_variable changed;
  std::unique_ptr<Loopback::Connection> connection;
  std::deque<std::string> bodies;
  size_t framesToRead;
  bool ended = false;
  std::atomic<bool> stopping = false;
  int listener = -1;
  std::thread server;
  std::thread closer;
};

/// Four little-endian bytes.
std::string Word(uint32_t value);
uint32_t WordAt(std::string_view bytes, size_t offset);

}  // namespace Testing
