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
  /// The registered integration, made and registered on first use.
  static MsgVesskHandler& Instance();

  /// The portal's launcher, beside the program.
  static constexpr const char* LauncherFile = "tlq_main.exe";

  void Init() override;
  /// Hands the portal the user's token; does nothing unless both the portal's and the game's window are known.
  void OnLogin() override;
  /// Tells the portal that the game ends (an empty token), then starts the portal's launcher again when it is there.
  void GameExit() override;

  WindowHandle MallWindow() const { return mallHwnd; }

 private:
  void StartLauncher() const;

  bool isInit = false;            ///< Whether `Init` has run; it runs once, later calls do nothing.
  WindowHandle hWnd = 0;          ///< The game's window, noted at `Init`; 0 before.
  WindowHandle mallHwnd = 0;      ///< The portal's window from the launch argument "winid"; 0 when it names none.
  std::string curUserToken;       ///< Kept in memory only.
  intptr_t m_pNativeObject = 0;   ///< Unused by this portal: always 0.
  WindowHandle parentHandle = 0;  ///< Unused by this portal: always 0.
};

}  // namespace Halcyra
