/*
 * Builds a Lua state in the order its parts depend on: search paths, modules, print functions,
 * classes, then the listeners' bindings and the globals.
 */
#include "core/scripts/ScriptEnvironment.h"

#include "core/scripts/LuaConst.h"
#include "core/scripts/LuaLog.h"
#include "core/startup/ClientSteps.h"
#include "engine/application/Time.h"
#include "lua/DebugLog.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

std::shared_ptr<Qelua::LuaState> CreateLuaState(const std::shared_ptr<Qelua::FileReader>& reader) {
  const double start = Time::PreciseRealTime();
  auto state = std::make_shared<Qelua::LuaState>(reader);
  LuaConst::Instance().AddSearchPaths(*reader);
  // The logged time covers creating the state and adding search paths, not the modules or class
  // bindings below.
  Qelua::DebugLog::Info(fmt::format("Init lua state cost: {:.4f}", Time::PreciseRealTime() - start));

  LuaConst& constants = LuaConst::Instance();
  // Must be set before `OpenModules`, which takes the switch as its argument.
  constants.openLuaSocket = true;
  state->OpenModules(constants.openLuaSocket);
  LuaLog::OpenLibs(*state);
  state->BindClasses();
  state->AddCallbackConstructor("ListenTrigger.TriggerEnterDelegate");
  ClientSteps::Instance().bindingScripts.Invoke(*state);
  state->SetGlobal("GAME_ASSETBUNDLE", true);
  state->SetGlobal("VELL_ANDROID", true);
  return state;
}

}  // namespace Halcyra
