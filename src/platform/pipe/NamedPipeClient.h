#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/PipeApi.h"
#include "platform/host/WindowSystem.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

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
/// `tarskPipeKey`). It speaks through the pipe functions of `PipeApi`: the pipe is opened for overlapped use, and each
/// read or write waits up to 5000 ms for its event; the per-frame poll only peeks. Any failure closes the link, logs
/// why, and tells the callback. Main thread only.
class NamedPipeClient {
 public:
  static void Describe(Vell::TypeBuilder<NamedPipeClient>& type);

  /// An access bit of opening the pipe: to read from it.
  static constexpr uint32_t GENERIC_READ = PipeApi::GENERIC_READ;
  /// An access bit of opening the pipe: to write to it.
  static constexpr uint32_t GENERIC_WRITE = PipeApi::GENERIC_WRITE;
  /// A sharing bit of opening the pipe: others may read it meanwhile.
  static constexpr uint32_t FILE_SHARE_READ = PipeApi::FILE_SHARE_READ;
  /// A sharing bit of opening the pipe: others may write it meanwhile.
  static constexpr uint32_t FILE_SHARE_WRITE = PipeApi::FILE_SHARE_WRITE;
  /// How the pipe is opened: only when the lobby has made it already.
  static constexpr uint32_t OPEN_EXISTING = PipeApi::OPEN_EXISTING;
  /// Opens the pipe for reads and writes that finish later, each waited for through its event.
  static constexpr uint32_t FILE_FLAG_OVERLAPPED = PipeApi::FILE_FLAG_OVERLAPPED;
  /// The error of a read or write that has begun and not yet finished; not a failure.
  static constexpr uint32_t ERROR_IO_PENDING = PipeApi::ERROR_IO_PENDING;
  /// The error of a read whose frame is longer than the buffer; the rest is still waiting.
  static constexpr uint32_t ERROR_MORE_DATA = PipeApi::ERROR_MORE_DATA;
  /// The error when the lobby has closed its end.
  static constexpr uint32_t ERROR_PIPE_NOT_CONNECTED = PipeApi::ERROR_PIPE_NOT_CONNECTED;
  /// The answer of a wait whose event came in time.
  static constexpr uint32_t WAIT_OBJECT_0 = PipeApi::WAIT_OBJECT_0;
  /// The handle of no pipe: the link is closed.
  static constexpr HANDLE INVALID_HANDLE_VALUE = PipeApi::INVALID_HANDLE_VALUE;
  /// How long one read or write may hold the frame, and how long `Connect` tries, in milliseconds.
  static constexpr uint32_t TimeoutMs = 5000;

  /// "\\.\PIPE\TARSKGAME" followed by the name.
  static std::string PipePathFor(std::string_view pipeName);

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

  bool IsConnected() const { return m_pipeHandle != INVALID_HANDLE_VALUE; }
  const std::string& PipePath() const { return m_pipeName; }

  /// Window wrappers of the link, for whoever handles its commands.
  static bool ShowWindow(WindowHandle window, int32_t command);
  static bool SetForegroundWindow(WindowHandle window);
  /// Brings the window to the front even while another program's window has the keyboard, by joining that
  /// window's input for the moment of the change.
  static bool MySetForegroundWindow(WindowHandle window);

 private:
  void SendData(std::string_view body) const;
  std::string ReceiveDataBuffer(size_t count) const;
  void ReadFrame();
  void OnException(std::string_view message);
  void Close();

  HANDLE m_pipeHandle = INVALID_HANDLE_VALUE;
  std::string m_pipeName;
  INamedPipeClientCallBack& m_callback;
  bool m_readyForNewMsg = false;
};

}  // namespace Halcyra
