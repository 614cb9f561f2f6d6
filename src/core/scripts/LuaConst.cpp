/*
 * Builds the script folder paths from the data and persistent data folders, then gives a reader
 * the ones that the developer switches select. A developer run rewrites the first three paths in
 * the shared instance, so code that reads them afterwards sees the development tree.
 */
#include "core/scripts/LuaConst.h"

#include <typeinfo>

#include "core/startup/DeveloperGate.h"
#include "engine/application/Application.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/bundles/Resources.h"
#include "lua/FileReader.h"

namespace Halcyra {

using namespace Vell;

LuaConst::LuaConst() {
  const std::string dataPath = Application::DataPath();
  UseTree(dataPath);
  foreignLuaDir = dataPath + "/Foreign/Lua";
  luaLibDir = dataPath + "/Game/Lua/lib";
  // `osDir` already has its default here, so this path ends in "/Android/Lua"; `debuggerDir`
  // extends it and must come after.
  luaResDir = fmt::format("{}/{}/Lua", Application::PersistentDataPath(), osDir);
  debuggerDir = luaResDir + "/debugger/";
}

void LuaConst::UseTree(const std::string& dataPath) {
  luaDir = dataPath + "/Game/Lua";
  qeluaDir = dataPath + "/Qelua/Qelua/Lua";
  luaCoreDir = dataPath + "/../../../core/lua";
}

void LuaConst::AddSearchPaths(Qelua::FileReader& reader) {
  // The client's own loader finds unpacked scripts itself; only the binding layer's plain reader is sent there.
  if (typeid(reader) == typeid(Qelua::FileReader)) reader.AddSearchPath(luaResDir);
  const DeveloperGate& gate = DeveloperGate::Instance();
  if (!gate.IsGUIOpening()) return;
  // Unpacked bundles win over loose files when both switches are on.
  if (gate.IsDebugLuaAB()) {
    const std::string folder = Application::PersistentDataPath() + "/Lua";
    Log::Info("add lua search {}", folder);
    return reader.AddSearchPath(folder);
  }
  if (!gate.IsUseLocalLuaFile()) return;

  const std::string& source = Application::Info().sourcePath;
  UseTree(source.empty() ? gate.GetDataPath() : source);
  // With a source folder "/src", scripts come from "/src/lua" and only `luaCoreDir` keeps what
  // `UseTree` derived.
  if (!source.empty()) {
    luaDir = source + "/lua";
    qeluaDir = Resources::ContentFolder() + "/lua";
  }
  Log::Info("add lua search {}", luaDir);
  // `luaCoreDir` is left out of the check because it may be absent.
  for (const std::string& folder : {luaDir, qeluaDir}) {
    if (!Files::FolderExists(folder)) throw Error("The script folder {} does not exist", folder);
  }
  for (const std::string& folder : {luaCoreDir, qeluaDir, luaDir}) reader.AddSearchPath(folder);
}

}  // namespace Halcyra
