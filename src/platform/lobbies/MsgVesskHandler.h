#pragma once

#include <string>

#include "platform/host/WindowSystem.h"
#include "platform/pc/PCIntegration.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// The Vessk portal's integration ("w73"): the launch argument "winid=…;token=…" names the portal's window and the
/// user's token. At login the game hands the portal the token in a copy-data message; at exit it says goodbye the
/// same way and starts the portal's launcher, "tlq_main.exe" beside the program, again.
class MsgVesskHandler final : public PCIntegration {
 public:
  static void Describe(Vell::TypeBuilder<MsgVesskHandler>& type);
  static MsgVesskHandler& Instance();

  /// The portal's launcher, beside the program.
  static constexpr const char* LauncherFile = "tlq_main.exe";

  void Init() override;
  void OnLogin() override;
  void GameExit() override;

  WindowHandle MallWindow() const { return mallHwnd; }

 private:
  void StartLauncher() const;

  bool isInit = false;
  WindowHandle hWnd = 0;
  WindowHandle mallHwnd = 0;
  std::string curUserToken;  ///< Kept in memory only.
  intptr_t m_pNativeObject = 0;
  WindowHandle parentHandle = 0;
};

}  // namespace Halcyra
