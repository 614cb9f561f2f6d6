#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Halcyra {

/// The client end of the pipe that a PC lobby serves to the game it launched: the far side of the pipe link, behind
/// one narrow interface. On the desktop it is a Unix stream socket named "TARSKGAME" and the pipe's name, in a
/// per-user folder. Results are the lobby's error numbers: 0 for success, `NotConnected` once the lobby has closed
/// its end, `Timeout` when the wait ran out, and otherwise the system's error number.
class LobbyPipe {
 public:
  static constexpr int32_t NotConnected = 233;
  static constexpr int32_t Timeout = 258;

  LobbyPipe(const LobbyPipe&) = delete;
  LobbyPipe& operator=(const LobbyPipe&) = delete;
  ~LobbyPipe();

  /// The folder of the pipes: the setting `lobbyPipeFolder`, else the user's run-time folder, else a folder of the
  /// user's own under the temporary one.
  static std::string Folder();
  static std::string PathFor(std::string_view name);

  /// Opens the pipe of that name; null while no lobby serves it.
  static std::unique_ptr<LobbyPipe> Open(std::string_view name);

  /// How many bytes wait to be read, without reading them.
  int32_t Peek(uint32_t& available) const;
  /// Reads exactly `count` bytes into `bytes`, waiting up to `timeoutMs` in all.
  int32_t Read(size_t count, std::string& bytes, int timeoutMs) const;
  /// Writes all the bytes, waiting up to `timeoutMs` in all. `written` counts what went.
  int32_t Write(std::string_view bytes, int timeoutMs, size_t& written) const;

 private:
  explicit LobbyPipe(int descriptor) : descriptor(descriptor) {}

  int descriptor;
};

}  // namespace Halcyra
