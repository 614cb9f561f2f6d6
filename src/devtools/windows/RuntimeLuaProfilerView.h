#pragma once

#include "devtools/shell/RuntimeViews.h"
#include "devtools/windows/LuaProfilerClient.h"

namespace Halcyra {

/// The window "luaProfiler": switches the Lua profiler on or off for the next start of the game, and pauses or resumes
/// its link to the viewer on the loopback address (port `luaProfilerPort` of the settings, 2333 by default).
class RuntimeLuaProfilerView final : public RuntimeBaseView {
 public:
  static constexpr std::string_view switchKey = "is_local_windows_debug_exe_lua_profiler";

  RuntimeLuaProfilerView() : RuntimeBaseView(RuntimeViewName::LUA_PROFILER) {}

  /// Opens the profiler on the game's Lua state, when the stored switch is 1 and it is not open yet.
  void TryOpenLuaProfiler();
  void TryCloseLuaProfiler();
  void TryConnect();
  void TryDisconnect();

  void OnReapintWindow(int windowid) override;
  void OnGameStop() override { TryCloseLuaProfiler(); }
  void OnApplicationQuit() override { TryCloseLuaProfiler(); }

  /// Whether the profiler is open, which is not whether the window is.
  bool IsProfilerOpen() const { return isOpening; }
  bool IsConnecting() const { return isConnecting; }
  LuaProfilerClient& Client() { return client; }

 private:
  void SwitchAndRestart(int on);

  LuaProfilerClient client;
  bool isOpening = false;
  bool isConnecting = false;
};

}  // namespace Halcyra
