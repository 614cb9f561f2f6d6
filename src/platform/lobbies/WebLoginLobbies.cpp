#include "platform/lobbies/WebLoginLobbies.h"

#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/base/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/DebugLog.h"
#include "platform/host/WindowSystem.h"
#include "platform/pc/LaunchRecords.h"

namespace Halcyra {

using namespace Vell;

WebLoginLobby::WebLoginLobby() = default;

// Ending the integration stops the reading; a browser still open is the user's to close.
WebLoginLobby::~WebLoginLobby() = default;

bool WebLoginLobby::IsBrowserRunning() const { return process && process->IsRunning(); }

void WebLoginLobby::OnLogin() {
  Qelua::DebugLog::Info("开始登录OnLogin");
  if (IsBrowserRunning()) {
    Qelua::DebugLog::Info("process has already been start");
    return;
  }
  const std::string folder = Application::DataPath();
  const std::string file = folder + "/" + BrowserPath;
  process =
      WindowSystem::Current().StartProcessReadingOutput(file, {}, [this](const std::string& line) { OnOutput(line); });
  if (!process) {
    Qelua::DebugLog::Error(
        Format("error:{0} WorkingDirectory:{1} FileName:{2}", "the browser cannot start", folder, file));
    return;
  }
  // The desktop has no wait for a program's first idle moment: its window, if it has one yet, is looked for now.
  AttachBrowserWindow();
}

void WebLoginLobby::AttachBrowserWindow() {
  WindowSystem& windows = WindowSystem::Current();
  for (const WindowHandle window : windows.TopLevelWindows()) {
    const std::optional<WindowFacts> facts = windows.Facts(window);
    if (facts && facts->title == BrowserWindow) {
      windows.SetParent(window, windows.Foreground());
      return;
    }
  }
}

void WebLoginLobby::OnOutput(const std::string& line) {
  if (line.empty()) return;
  // The line is the login record: it is kept for this run and never logged.
  Qelua::DebugLog::Info("Received event data form external process");
  LaunchRecords::Store(LaunchRecords::Morlen, line);
  if (const GameRoot* root = GameRoot::Instance()) root->ShowWebLogin();
}

void WebLoginLobby::GameExit() {
  if (IsBrowserRunning()) process->Kill();
}

template <class T>
void WebLoginLobby::DescribeLobby(TypeBuilder<T>& type) {
  // The registered integration, made and registered on first use.
  type.StaticProperty("Instance", [] { return &T::Instance(); })
      .Method("Init", &T::Init)
      .Method("OnLogin", &T::OnLogin)
      .Method("GameExit", &T::GameExit);
}

PCWn1& PCWn1::Instance() { return PCIntegration::Instance<PCWn1>("PCWn1"); }
void PCWn1::Describe(TypeBuilder<PCWn1>& type) { DescribeLobby(type); }

PCWn4& PCWn4::Instance() { return PCIntegration::Instance<PCWn4>("PCWn4"); }
void PCWn4::Describe(TypeBuilder<PCWn4>& type) { DescribeLobby(type); }

}  // namespace Halcyra
