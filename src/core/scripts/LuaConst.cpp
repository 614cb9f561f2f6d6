#include "core/scripts/LuaConst.h"

#include "core/startup/DeveloperGate.h"
#include "engine/application/Application.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/bundles/Resources.h"
#include "lua/FileReader.h"

namespace Halcyra {

using namespace Vell;

LuaConst::LuaConst() { UseTree(Application::DataPath()); }

void LuaConst::UseTree(const std::string& dataPath) {
  luaDir = dataPath + "/Game/Lua";
  qeluaDir = dataPath + "/Qelua/Qelua/Lua";
  luaCoreDir = dataPath + "/../../../core/lua";
}

void LuaConst::AddSearchPaths(Qelua::FileReader& reader) {
  const DeveloperGate& gate = DeveloperGate::Instance();
  if (!gate.isOpen()) return;
  if (gate.debugLuaBundles()) {
    const std::string folder = Application::PersistentDataPath() + "/Lua";
    Log::Info("add lua search {}", folder);
    return reader.AddSearchPath(folder);
  }
  if (!gate.useLocalLua()) return;

  const std::string& source = Application::Info().sourcePath;
  UseTree(source.empty() ? gate.dataPath() : source);
  if (!source.empty()) {
    luaDir = source + "/lua";
    qeluaDir = Resources::ContentFolder() + "/lua";
  }
  Log::Info("add lua search {}", luaDir);
  for (const std::string& folder : {luaDir, qeluaDir}) {
    if (!Files::FolderExists(folder)) throw Error("The script folder {} does not exist", folder);
  }
  for (const std::string& folder : {luaCoreDir, qeluaDir, luaDir}) reader.AddSearchPath(folder);
}

}  // namespace Halcyra
