/*
 * Collects the edited Lua files and starts a restart in the scripts with their names. It uses the
 * same record of write times as the hot update, so an edit taken by one is not listed for the
 * other.
 */
#include "devtools/editor/DeveloperQuickRestart.h"

#include <string>
#include <vector>

#include "core/startup/GameRoot.h"
#include "devtools/editor/DeveloperHotupdate.h"
#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "lua/LuaFunction.h"

namespace Halcyra {

using namespace Vell;

void DeveloperQuickRestart::Restart() {
  const GameRoot* root = GameRoot::Instance();
  if (!Application::IsPlaying() || !root || !root->GetLuaState()) return;
  try {
    Log::Info("Start Hotupdate");
    std::vector<std::string> files;
    DeveloperHotupdate::GetNeedUpdateList(files);
    const Qelua::LuaFunction restart = root->GetLuaFunction("ExecuteQuickRestart");
    if (!restart) {
      Log::Warning("QuickRestart Fail");
      return;
    }
    std::string modules;
    // "main" and "ui/bag" become "main|ui.bag|". With no edits the text is empty and the restart
    // is still called.
    for (const std::string& file : files) modules += DeveloperHotupdate::ModuleName(file) + "|";
    restart.Call(modules);
    Log::Info("QuickRestart Succ");
  } catch (...) {
    Log::Error("QuickRestart Error");
    throw;
  }
}

}  // namespace Halcyra
