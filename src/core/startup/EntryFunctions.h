#pragma once

#include "lua/LuaFunction.h"

namespace Qelua {
class LuaState;
}

namespace Halcyra {

/// The scripts' global functions that the client calls. Any may be missing; calling it then gives a neutral result.
struct EntryFunctions {
  /// Fetches them all, and hands the `EventDispatcher` its eight. Later definitions are not seen.
  void Fetch(Qelua::LuaState& state);

  /// Only kept: the per-frame driver fetches and calls its own `GameUpdate`.
  Qelua::LuaFunction luaUpdate;
  Qelua::LuaFunction luaStop;
  Qelua::LuaFunction luaFocus;
  Qelua::LuaFunction luaPause;
  Qelua::LuaFunction luaExecuteGm;
  Qelua::LuaFunction luaCollectgarbage;
  Qelua::LuaFunction luaCheckMemoryLeak;  ///< Expected of the scripts, but never called.
  Qelua::LuaFunction luaGetMainRoleLevel;
  Qelua::LuaFunction luaGetDebugTrackback;
  Qelua::LuaFunction luaConsoleGm;
  Qelua::LuaFunction luaGetAllResources;
  Qelua::LuaFunction luaGetAllGameObject;
  Qelua::LuaFunction luaGetResTraceBack;
  Qelua::LuaFunction luaGetAssetBundleLeak;
  Qelua::LuaFunction luaFileChange;
  Qelua::LuaFunction luaShowWebLogin;
  Qelua::LuaFunction luaPlayAudio;
};

}  // namespace Halcyra
