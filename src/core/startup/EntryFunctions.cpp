/*
 * Looks up the global functions that the start-up script defined and keeps them for later calls
 * from the client. It therefore has to run after that script, and again for each new Lua state.
 */
#include "core/startup/EntryFunctions.h"

#include "core/events/EventDispatcher.h"
#include "engine/base/Strings.h"
#include "lua/DebugLog.h"
#include "lua/LuaState.h"

namespace Halcyra {

void EntryFunctions::Fetch(Qelua::LuaState& state) {
  std::vector<std::string> missing;
  // Returns the function even when it is empty, so a missing one overwrites whatever the field
  // held before; its name is only noted for the log line at the end.
  const auto fetch = [&](const char* name) {
    Qelua::LuaFunction function = state.GetFunction(name);
    if (!function) missing.emplace_back(name);
    return function;
  };

  luaUpdate = fetch("GameUpdate");
  luaStop = fetch("GameStop");
  luaFocus = fetch("GameFocus");
  luaPause = fetch("GamePause");
  luaExecuteGm = fetch("ExecuteGm");
  luaCheckMemoryLeak = fetch("CheckMemoryLeak");
  luaCollectgarbage = fetch("Collectgarbage");
  luaGetMainRoleLevel = fetch("GetMainRoleLevel");
  luaGetDebugTrackback = fetch("GetDebugTrackback");
  luaConsoleGm = fetch("SendInfoToLuaConsole");
  luaGetAllResources = fetch("GetAllResources");
  luaGetAllGameObject = fetch("GetAllGameObject");
  luaGetResTraceBack = fetch("GetResLoaderTraceBack");
  luaGetAssetBundleLeak = fetch("GetAssetBundleLeak");
  luaFileChange = fetch("OnLuaFileChange");
  luaShowWebLogin = fetch("ShowWebbrowserLogin");

  // The dispatcher must exist by now. If it does not, the throw leaves the fields above filled,
  // but `luaPlayAudio` unfetched and the missing names unlogged.
  EventDispatcher* events = EventDispatcher::Instance();
  if (!events) throw Vell::Error("Neither the first scene nor its loading screen has an EventDispatcher");
  events->EnableGameObjAttachFunc = fetch("EnableGameObjAttachEvent");
  events->DisableGameObjAttachFunc = fetch("DisableGameObjAttachEvent");
  events->DestroyGameObjAttachFunc = fetch("DestroyGameObjAttachEvent");
  events->EnableLoadRawImageFunc = fetch("EnableLoadRawImageEvent");
  events->DisableLoadRawImageFunc = fetch("DisableLoadRawImageEvent");
  events->DestroyLoadRawImageFunc = fetch("DestroyLoadRawImageEvent");
  events->UIMouseClickEffectFunc = fetch("UIMouseClickEffectEvent");
  events->ProjectileSingleEffectFunc = fetch("ProjectileSingleEffectEvent");
  luaPlayAudio = fetch("PlayAudio");

  // Missing functions are no error: all their names go into a single information line.
  if (!missing.empty()) Qelua::DebugLog::Info("Lua functions not defined: " + Vell::Strings::Join(missing, ", "));
}

}  // namespace Halcyra
