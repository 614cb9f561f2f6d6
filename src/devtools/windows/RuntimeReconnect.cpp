#include "devtools/windows/RuntimeReconnect.h"

#include <filesystem>

#include "core/startup/GameRoot.h"
#include "devtools/shell/RuntimeGUIMgr.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"

namespace Halcyra {

using namespace Vell;

void RuntimeReconnect::CalcLuaDir() {
  const RuntimeGUIMgr& manager = RuntimeGUIMgr::Instance();
  if (!manager.IsGUIOpening()) return;
  if (manager.IsUseLocalLuaFile()) {
    const std::string& source = Application::Info().sourcePath;
    luaDir = source.empty() ? RuntimeGUIMgr::GetDataPath() + "/Game/Lua" : source + "/lua";
  }
  if (manager.IsDebugLuaAB()) luaDir = Application::PersistentDataPath() + "/Lua";
}

std::string RuntimeReconnect::GetLuaFilePath(const std::string& luaFileName) const {
  return luaDir.empty() ? std::string() : luaDir + "/" + luaFileName + ".lua";
}

void RuntimeReconnect::CacheLuaLastWriteTime(const std::string& luaFileName) {
  CalcLuaDir();
  const std::string path = GetLuaFilePath(luaFileName);
  if (path.empty() || !Files::Exists(path)) return;
  fileModifyTimeDic.insert_or_assign(path, Files::LastWriteTime(path));
}

void RuntimeReconnect::GetAllLuaFiles(const std::string& info, std::vector<std::string>& all_lua_files) {
  for (const std::string& relative : Files::List(info)) {
    if (!relative.ends_with(".lua")) continue;
    const std::string path = info + "/" + relative;
    const int64_t time = Files::LastWriteTime(path);
    const int64_t* recorded = fileModifyTimeDic.Find(path);
    if (recorded && *recorded == time) continue;
    all_lua_files.push_back(path);
    fileModifyTimeDic.insert_or_assign(path, time);
  }
}

std::string RuntimeReconnect::RelativeName(const std::string& path) const {
  std::string relative = std::filesystem::path(path).lexically_relative(luaDir).generic_string();
  return Strings::Replace(relative, ".lua", "");
}

void RuntimeReconnect::GetNeedUpdateList(std::vector<std::string>& hotupdate_file_list) {
  std::vector<std::string> found;
  GetAllLuaFiles(luaDir, found);
  for (const std::string& path : found) hotupdate_file_list.push_back(RelativeName(path));
}

std::string RuntimeReconnect::GetHotupdateList() {
  std::string names;
  for (auto& [path, recorded] : fileModifyTimeDic) {
    const int64_t time = Files::LastWriteTime(path);
    if (time == recorded) continue;
    recorded = time;
    names += Strings::Replace(RelativeName(path), "/", ".") + "|";
  }
  return names;
}

void RuntimeReconnect::Reconnect() {
  const GameRoot* root = GameRoot::Instance();
  if (!root || !root->GetLuaState()) return;
  const Qelua::LuaFunction reconnect = root->GetLuaFunction("ExecuteQuickReconnect");
  if (reconnect) Guarded([&] { reconnect.Call(); });
}

void RuntimeReconnect::Describe(TypeBuilder<RuntimeReconnect>& type) {
  type.Alias("Halcyra.Singleton_RuntimeReconnect")
      // The script reloader of the process, made at the first use.
      .StaticProperty("Instance", [] { return &Instance(); })
      .Method("CalcLuaDir", &RuntimeReconnect::CalcLuaDir)
      .Method("GetLuaFilePath", &RuntimeReconnect::GetLuaFilePath)
      .Method("CacheLuaLastWriteTime", &RuntimeReconnect::CacheLuaLastWriteTime)
      .Method("GetHotupdateList", &RuntimeReconnect::GetHotupdateList)
      .Method("GetNeedUpdateList",
              [](RuntimeReconnect& self) {
                std::vector<std::string> names;
                self.GetNeedUpdateList(names);
                return names;
              })
      .Static("Reconnect", &RuntimeReconnect::Reconnect)
      .Property("luaDir", &RuntimeReconnect::LuaDir);
}

}  // namespace Halcyra
