#pragma once

#include <string>

#include "devtools/shell/RuntimeViews.h"
#include "engine/base/Callback.h"

namespace Halcyra {

/// The developer login: picks the development server and the script source, then starts the game.
class RuntimeLoginView final : public RuntimeBaseView {
 public:
  RuntimeLoginView();

  Vell::Rect GetWindowRect() override;
  void OnReapintWindow(int windowid) override;
  void OpenCallback() override;

  /// The work of a frame while the gate is open.
  void Update();
  void SetPlayGameCallBack(Vell::Action callback) { playGameCallBack = std::move(callback); }

  bool IsUseLocalLuaFile() const { return isUseLocalLuaFile; }
  bool IsDebugLuaAB() const { return isDebugLuaAB; }
  const std::string& CurUseSvnTime() const { return curUseSvnTime; }
  const std::string& NewSvnTime() const { return newSvnTime; }
  int GameSpeed() const { return gameSpeed; }

 private:
  Vell::Action playGameCallBack;
  bool isUseLocalLuaFile = false;
  bool isDebugLuaAB = false;
  std::string curUseSvnTime;
  std::string newSvnTime;
  int gameSpeed = 0;
};

}  // namespace Halcyra
