#include "platform/lobbies/SocketMsg.h"

#include "engine/application/Application.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebRequest.h"
#include "lua/DebugLog.h"
#include "platform/host/WebSocketClient.h"
#include "platform/pc/LaunchRecords.h"
#include "platform/pc/Win32APIUtil.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The lobby's command in a text frame, or nothing for text that is no JSON object or has no "cmd" text.
std::optional<Json> CommandOf(const std::string& text) {
  try {
    Json message = Json::Parse(text, "lobby message");
    const Json* cmd = message.Find("cmd");
    if (!message.IsObject() || !cmd || !cmd->IsText()) return std::nullopt;
    return message;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

SocketMsg& SocketMsg::Instance() { return PCIntegration::Instance<SocketMsg>("SocketMsg"); }

SocketMsg::SocketMsg() = default;

SocketMsg::~SocketMsg() = default;

void SocketMsg::Init() {
  if (std::exchange(isInit, true)) return;
  currentWindow = Win32APIUtil::GetProcessWnd();
  CommandLineArgs = Application::Info().arguments;
  ReadCommandLine();
  if (openID.empty() || Key.empty() || PfKey.empty() || Prot == 0) {
    Win32APIUtil::MessageBox("请在Tarsk游戏大厅中启动【Quillspire】", "");
    return Application::Quit();
  }
  // The open id is one segment of the path, whatever it holds; the launch record keeps it as given.
  MakeSocket("ws://localhost:" + std::to_string(Prot) + "/websocket/" + WebRequest::Escape(openID));
  webSocket->Connect();
  LaunchRecords::Store(LaunchRecords::TarskGame,
                       "ID=" + openID + ",Key=" + Key + ",PfKey=" + PfKey + ",Prot=" + std::to_string(Prot));
}

void SocketMsg::ReadCommandLine() {
  for (const std::string& element : CommandLineArgs) {
    const std::vector<std::string> pieces = Strings::Split(element, "=");
    // An element without "=" names no value: a bare "port" or "key" leaves its value missing.
    const std::string value = pieces.size() >= 2 ? pieces[1] : std::string();
    if (pieces[0] == "port") {
      const std::optional<int> port = Strings::ParseInt(value);
      Prot = port && *port >= 1 && *port <= 65535 ? *port : 0;
    }
    if (pieces[0] == "id") openID = value;
    if (pieces[0] == "key") Key = value;
    if (pieces[0] == "pfkey") PfKey = value;
  }
}

void SocketMsg::MakeSocket(const std::string& url) {
  webSocket = std::make_shared<WebSocketClient>(url);
  webSocket->Opened().Add([] { Qelua::DebugLog::Info("Connected"); });
  webSocket->MessageReceived().Add([this](const std::string& text) { OnMessage(text); });
  webSocket->Failed().Add([this](const std::string& message, const std::optional<WebSocketResponse>& response) {
    OnError(message, response);
  });
  webSocket->Closed().Add([this](int, const std::string&) { DropSocket(true); });
}

void SocketMsg::DropSocket(bool replace) {
  const std::shared_ptr<WebSocketClient> dropped = std::exchange(webSocket, nullptr);
  if (!dropped) return;
  dropped->Opened().Clear();
  dropped->MessageReceived().Clear();
  dropped->Failed().Clear();
  dropped->Closed().Clear();
  // The lobby gets no second chance in this run: the new socket is never opened.
  if (replace) MakeSocket(dropped->Url());
}

void SocketMsg::OnMessage(const std::string& text) const {
  const std::optional<Json> message = CommandOf(text);
  if (!message) return;
  const std::string& cmd = message->Find("cmd")->AsText();
  if (cmd == "boss_Key") {
    const Json* show = message->Find("show");
    if (!show || !show->IsNumber()) return;
    Win32APIUtil::ShowWindow(currentWindow, show->AsDouble() == 0 ? WindowSystem::Hide : WindowSystem::Restore);
  } else if (cmd == "bring_to_top") {
    Win32APIUtil::ForegroundWindow(currentWindow);
  }
}

void SocketMsg::OnError(const std::string& message, const std::optional<WebSocketResponse>& response) {
  const std::string detail =
      response ? Format("Status Code from server:{0} and Message:{1}", response->statusCode, response->message) : "";
  Qelua::DebugLog::Error("errorMsg:" + detail);
  Qelua::DebugLog::Info("The lobby's socket failed: " + message);
  DropSocket(true);
}

void SocketMsg::GameExit() {
  const std::shared_ptr<WebSocketClient> socket = webSocket;
  if (!socket || !socket->IsOpen()) return;
  socket->Send(R"({"cmd":"game_exit"})");
  socket->Close();
  DropSocket(false);
}

void SocketMsg::Describe(TypeBuilder<SocketMsg>& type) {
  type.StaticProperty("Instance", [] { return &Instance(); })
      .Field("isInit", &SocketMsg::isInit)
      .Field("currentWindow", &SocketMsg::currentWindow)
      .Field("Prot", &SocketMsg::Prot)
      .Field("openID", &SocketMsg::openID)
      .Method("Init", &SocketMsg::Init)
      .Method("GameExit", &SocketMsg::GameExit);
}

}  // namespace Halcyra
