#pragma once

#include <memory>
#include <string>

#include "engine/base/Singleton.h"
#include "platform/host/WindowSystem.h"
#include "platform/pipe/NamedPipeClient.h"

namespace Halcyra {

/// The second link to the Tarsk lobby: reads the launch argument "ID=…,key=…,PROCPARA=…", opens the lobby's pipe
/// and acts on its commands (3 hides or shows the game window, 4 brings it to the front, 12 gives up). At exit it
/// says goodbye (command 1) and closes the pipe. It quits the application when its start fails, when the pipe
/// breaks and when the lobby refuses a new connection. Whoever starts it calls `Init` once, `Update` every frame and
/// `GameExit` at exit; nothing in the client does.
class MsgHandler final : public INamedPipeClientCallBack, public Vell::Singleton<MsgHandler> {
 public:
  static MsgHandler& Instance() { return Singleton::Instance(); }

  void Init();
  void Update();
  void GameExit();
  void RequestNewConnection();
  void OnReceiveMsg(int32_t cmd, const std::string& data) override;
  void OnConnectionBroken(NamedPipeClient& client) override;
  void OnNewConnectionAccepted(const std::string& data);

  const std::shared_ptr<NamedPipeClient>& Pipe() const { return pipe; }

 private:
  void GiveUp(const std::string& message);

  bool isInit = false;
  std::shared_ptr<NamedPipeClient> pipe;  ///< Shared, so that a call keeps it while a handler forgets it.
  std::string openID;
  std::string openKey;  ///< The user's key: kept in memory only.
  std::string pipeName;
  WindowHandle currentWindow = 0;
};

}  // namespace Halcyra
