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

  Qelua::LuaFunction stop;
  Qelua::LuaFunction focus;
  Qelua::LuaFunction pause;
  Qelua::LuaFunction executeGm;
  Qelua::LuaFunction collectGarbage;
  Qelua::LuaFunction mainRoleLevel;
  Qelua::LuaFunction debugTraceback;
  Qelua::LuaFunction consoleGm;
  Qelua::LuaFunction allResources;
  Qelua::LuaFunction allGameObjects;
  Qelua::LuaFunction resourceTraceback;
  Qelua::LuaFunction assetBundleLeak;
  Qelua::LuaFunction fileChange;
  Qelua::LuaFunction showWebLogin;
  Qelua::LuaFunction playAudio;
};

}  // namespace Halcyra
