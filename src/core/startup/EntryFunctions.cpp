#include "core/startup/EntryFunctions.h"

#include "core/events/EventDispatcher.h"
#include "engine/base/Strings.h"
#include "lua/DebugLog.h"
#include "lua/LuaState.h"

namespace Halcyra {

void EntryFunctions::Fetch(Qelua::LuaState& state) {
  std::vector<std::string> missing;
  const auto fetch = [&](const char* name) {
    Qelua::LuaFunction function = state.GetFunction(name);
    if (!function) missing.emplace_back(name);
    return function;
  };

  fetch("GameUpdate");  // The per-frame driver fetches its own.
  stop = fetch("GameStop");
  focus = fetch("GameFocus");
  pause = fetch("GamePause");
  executeGm = fetch("ExecuteGm");
  fetch("CheckMemoryLeak");  // Expected of the scripts, but never called.
  collectGarbage = fetch("Collectgarbage");
  mainRoleLevel = fetch("GetMainRoleLevel");
  debugTraceback = fetch("GetDebugTrackback");
  consoleGm = fetch("SendInfoToLuaConsole");
  allResources = fetch("GetAllResources");
  allGameObjects = fetch("GetAllGameObject");
  resourceTraceback = fetch("GetResLoaderTraceBack");
  assetBundleLeak = fetch("GetAssetBundleLeak");
  fileChange = fetch("OnLuaFileChange");
  showWebLogin = fetch("ShowWebbrowserLogin");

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
  playAudio = fetch("PlayAudio");

  if (!missing.empty()) Qelua::DebugLog::Info("Lua functions not defined: " + Vell::Strings::Join(missing, ", "));
}

}  // namespace Halcyra
