#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

class LobbyPipe;
class NamedPipeClient;

/// What the pipe link tells its owner.
class INamedPipeClientCallBack {
 public:
  virtual ~INamedPipeClientCallBack() = default;
  /// A command of the lobby and its data. What it throws breaks the link.
  virtual void OnReceiveMsg(int32_t cmd, const std::string& data) = 0;
  /// The link has closed, once per connection.
  virtual void OnConnectionBroken(NamedPipeClient& client) = 0;
};

/// The game's end of the lobby's pipe, carrying enciphered frames both ways. A frame is the body's length L, L XOR the
/// check constant (the setting `tarskPipeCheck`), a zero word, and the body enciphered with the pipe key (the setting
/// `tarskPipeKey`). Reads and writes wait up to 5000 ms; the per-frame poll only peeks. Any failure closes the link,
/// logs why, and tells the callback. Main thread only.
class NamedPipeClient {
 public:
  static void Describe(Vell::TypeBuilder<NamedPipeClient>& type);

  static constexpr int32_t ERROR_IO_PENDING = 997;
  static constexpr int32_t ERROR_MORE_DATA = 234;
  static constexpr int32_t ERROR_PIPE_NOT_CONNECTED = 233;
  static constexpr int32_t WAIT_OBJECT_0 = 0;
  static constexpr intptr_t INVALID_HANDLE_VALUE = -1;
  static constexpr uint32_t TimeoutMs = 5000;

  /// The callback must outlive the client.
  explicit NamedPipeClient(INamedPipeClientCallBack& callback);
  NamedPipeClient(const NamedPipeClient&) = delete;
  NamedPipeClient& operator=(const NamedPipeClient&) = delete;
  ~NamedPipeClient();

  /// Opens the pipe of that name, trying every 10 ms for `timeout` ms, and greets the lobby with "HELLO TARSKGAME".
  /// A name holding "/" or "\" is refused at once and opens nothing.
  bool Connect(const std::string& pipeName, uint32_t timeout);
  /// Reads one waiting frame and hands its command to the callback; nothing when no bytes wait.
  void UpdateMsg();
  /// Sends a command with its data; a failure closes the link.
  void SendMsg(int32_t cmd, std::string_view data);
  /// Closes the link and tells the callback; nothing when it is closed.
  void Disconnect();

  bool IsConnected() const { return m_pipeHandle != nullptr; }
  const std::string& PipePath() const { return m_pipeName; }

 private:
  void SendData(std::string_view body) const;
  std::string ReceiveDataBuffer(size_t count) const;
  void ReadFrame();
  void OnException(std::string_view message);
  void Close();

  std::unique_ptr<LobbyPipe> m_pipeHandle;  ///< Null while the link is closed.
  std::string m_pipeName;
  INamedPipeClientCallBack& m_callback;
  bool m_readyForNewMsg = false;
};

}  // namespace Halcyra
