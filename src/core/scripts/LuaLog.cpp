/*
 * Routes the scripts' print functions to the debug log, one level each, and fetches the running
 * state's traceback.
 */
#include "core/scripts/LuaLog.h"

#include "core/startup/GameRoot.h"
#include "lua/DebugLog.h"
#include "lua/LuaState.h"

namespace Halcyra {

void LuaLog::OpenLibs(Qelua::LuaState& state) {
  state.AddPrintFunction("print_log", Qelua::DebugLog::Info);
  state.AddPrintFunction("c_print", Qelua::DebugLog::Info);
  state.AddPrintFunction("print_warning", Qelua::DebugLog::Warning);
  state.AddPrintFunction("print_error", Qelua::DebugLog::Error);
}

// Both the root and its state are checked, since a restart leaves the root without a state.
std::string LuaLog::GetStackTrace() {
  const GameRoot* root = GameRoot::Instance();
  return root && root->GetLuaState() ? root->GetLuaState()->Traceback() : "";
}

}  // namespace Halcyra
