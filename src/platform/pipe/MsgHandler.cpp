#include "platform/pipe/MsgHandler.h"

#include "engine/application/Application.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int32_t Goodbye = 1;
constexpr int32_t BossKey = 3;
constexpr int32_t BringToTop = 4;
constexpr int32_t NewConnection = 11;
constexpr int32_t NewConnectionRefused = 12;

}  // namespace

void MsgHandler::Init() {
  if (std::exchange(isInit, true)) return;
  currentWindow = Win32APIUtil::GetProcessWnd();
  const std::vector<std::string>& arguments = Application::Info().arguments;
  if (arguments.size() < 2) return GiveUp("请在游戏大厅中自动运行！");
  const std::string& argument = arguments[1];
  for (const std::string& part : Strings::Split(argument, ",")) {
    const std::vector<std::string> pieces = Strings::Split(part, "=");
    if (pieces.size() != 2) continue;
    if (pieces[0] == "ID") openID = pieces[1];
    if (pieces[0] == "key") openKey = pieces[1];
    if (pieces[0] == "PROCPARA") pipeName = pieces[1];
  }
  if (openID.empty() || openKey.empty() || pipeName.empty()) {
    return GiveUp("参数无效，请在Tarsk游戏大厅中启动【Quillspire】！");
  }
  const auto client = std::make_shared<NamedPipeClient>(*this);
  pipe = client;
  if (!client->Connect(pipeName, NamedPipeClient::TimeoutMs)) return GiveUp("跟大厅建立连接失败");
  LaunchRecords::Store(LaunchRecords::TarskGame, argument);
}

void MsgHandler::Update() {
  if (const std::shared_ptr<NamedPipeClient> client = pipe) client->UpdateMsg();
}

void MsgHandler::GameExit() {
  const std::shared_ptr<NamedPipeClient> client = pipe;
  if (!client) return;
  client->SendMsg(Goodbye, {});
  // A failed goodbye has closed the link already.
  if (client->IsConnected()) client->Disconnect();
}

void MsgHandler::RequestNewConnection() {
  if (const std::shared_ptr<NamedPipeClient> client = pipe) client->SendMsg(NewConnection, {});
}

void MsgHandler::OnReceiveMsg(int32_t cmd, const std::string& data) {
  switch (cmd) {
    case BossKey: {
      if (data.size() < 4) throw Error("The boss key's command has {} bytes of data, not 4", data.size());
      uint32_t value = 0;
      for (int index = 3; index >= 0; --index) value = value << 8U | static_cast<uint8_t>(data[index]);
      if (currentWindow != 0) {
        Win32APIUtil::ShowWindow(currentWindow, value == 0 ? WindowSystem::Hide : WindowSystem::Restore);
      }
      break;
    }
    case BringToTop:
      Win32APIUtil::SetForegroundWindow(currentWindow);
      break;
    case NewConnectionRefused:
      Win32APIUtil::MessageBox("与大厅建立新连接失败", "");
      Application::Quit();
      break;
    default:
      break;
  }
}

void MsgHandler::OnConnectionBroken(NamedPipeClient& client) {
  if (&client != pipe.get()) return;
  pipe.reset();
  Application::Quit();
}

void MsgHandler::OnNewConnectionAccepted(const std::string& /*data*/) {}

void MsgHandler::GiveUp(const std::string& message) {
  Win32APIUtil::MessageBox(message, "");
  Application::Quit();
}

}  // namespace Halcyra
