#pragma once

#include <memory>
#include <string>

#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

class ChildProcess;

/// A lobby whose login is a browser program of its own ("wn1", "wn4"): at login the game starts
/// "pc_webbrower/login_browser.exe" from the packaged files, once at a time, and makes its window "LoginBrowser" a
/// child of the foreground window. Each line the browser prints is the login record: it becomes the run-only launch
/// record "morlen_launch_arguments", and the scripts are asked to show the web login. At exit the browser ends.
class WebLoginLobby : public PCIntegration {
 public:
  /// The browser, below the packaged files.
  static constexpr const char* BrowserPath = "pc_webbrower/login_browser.exe";
  static constexpr const char* BrowserWindow = "LoginBrowser";

  WebLoginLobby();
  ~WebLoginLobby() override;

  /// Starts the login browser unless it already runs; logs when it cannot start.
  void OnLogin() override;
  /// Ends the login browser if it still runs.
  void GameExit() override;

  bool IsBrowserRunning() const;

 protected:
  template <class T>
  static void DescribeLobby(Vell::TypeBuilder<T>& type);

 private:
  void OnOutput(const std::string& line);
  void AttachBrowserWindow();

  std::shared_ptr<ChildProcess> process;
};

/// The browser login lobby of the "wn1" channel; there is one, reached through `Instance`.
class PCWn1 final : public WebLoginLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCWn1>& type);
  /// The registered integration, made and registered on first use.
  static PCWn1& Instance();
};

/// The browser login lobby of the "wn4" channel; there is one, reached through `Instance`.
class PCWn4 final : public WebLoginLobby {
 public:
  static void Describe(Vell::TypeBuilder<PCWn4>& type);
  /// The registered integration, made and registered on first use.
  static PCWn4& Instance();
};

}  // namespace Halcyra
