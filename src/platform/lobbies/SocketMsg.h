#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/WindowSystem.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

class WebSocketClient;
struct WebSocketResponse;

/// The Tarsk lobby's link ("wtk", "w2k"): the command line gives the lobby's local port and the user's open id and
/// keys; the game opens the lobby's WebSocket at "ws://localhost:<port>/websocket/<open id>" and obeys its commands
/// ("boss_Key" hides or shows the game window, "bring_to_top" brings it to the front). A socket that fails or closes
/// is replaced by one that is never opened; at exit an open socket says `{"cmd":"game_exit"}` and closes.
class SocketMsg final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<SocketMsg>& type);

  /// The registered integration, made and registered on first use.
  static SocketMsg& Instance();

  SocketMsg();
  ~SocketMsg() override;

  void Init() override;
  /// Says `{"cmd":"game_exit"}` on an open socket and closes it; does nothing without one.
  void GameExit() override;

  /// The current socket, or null.
  WebSocketClient* WebSocket() const { return webSocket.get(); }
  int32_t Port() const { return Prot; }

 private:
  void ReadCommandLine();
  void MakeSocket(const std::string& url);
  /// Forgets the socket and its handlers; `replace` puts an unopened one for the same address in its place.
  void DropSocket(bool replace);
  void OnMessage(const std::string& text) const;
  void OnError(const std::string& message, const std::optional<WebSocketResponse>& response);

  bool isInit = false;             ///< Whether `Init` has run; it runs once, later calls do nothing.
  WindowHandle currentWindow = 0;  ///< The game's window that the lobby's commands hide and raise, noted at `Init`.
  std::vector<std::string> CommandLineArgs;
  int32_t Prot = 0;    ///< The lobby's local port, 1 to 65535, from the command line; 0 when it gives no valid one.
  std::string openID;  ///< The user's open id from the command line ("id="); empty when it gives none.
  std::string Key;     ///< Kept in memory only.
  std::string PfKey;   ///< Kept in memory only.
  std::shared_ptr<WebSocketClient> webSocket;  ///< Shared, so that a handler that drops it does not end its own call.
};

}  // namespace Halcyra
