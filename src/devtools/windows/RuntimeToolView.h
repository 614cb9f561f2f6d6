#pragma once

#include <string>

#include "devtools/shell/RuntimeViews.h"

namespace Halcyra {

/// The window "工具栏": buttons to the scene-editing and Lua-profiler windows, a remote and a local Lua runner, and the
/// scene optimiser's culling factor and switch.
///
/// The runners read the settings `devRemoteLuaUrl` and `devRemoteLuaMd5` (a script on a development server and the
/// MD5 it must have; without both the button does nothing) and `devLocalLuaPath` (default "D:/lua/test.lua").
class RuntimeToolView final : public RuntimeBaseView {
 public:
  RuntimeToolView() : RuntimeBaseView(RuntimeViewName::TOOL) {}

  void OpenCallback() override;
  void OnReapintWindow(int windowid) override;

  /// Fetches the remote script and runs it in the game's Lua state once its MD5 matches.
  static void RunRemoteLua();
  /// Runs the local script file in the game's Lua state.
  static void RunLocalLua();

  const std::string& CullDistanceFactorText() const { return m_CullDistanceFactor; }
  bool IsCullEnable() const { return isCullEnable; }

 private:
  std::string m_CullDistanceFactor;
  bool isCullEnable = false;
};

}  // namespace Halcyra
