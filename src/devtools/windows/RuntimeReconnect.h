#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Tracks the write times of the developer Lua folder's scripts, turns the edited ones into module names, and asks the
/// scripts to reconnect. The folder is the source tree's "lua" (or the development tree's "Game/Lua") while the login
/// window's local-Lua switch is on, and "Lua" of the persistent data folder while its bundle-debugging switch is on.
class RuntimeReconnect final : public Vell::Singleton<RuntimeReconnect> {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeReconnect>& type);

  /// Only while the developer gate is open; otherwise the folder stays as it was.
  void CalcLuaDir();
  /// "<folder>/<name>.lua"; empty while there is no folder.
  std::string GetLuaFilePath(const std::string& luaFileName) const;
  /// Records the write time of a module's file, when it exists.
  void CacheLuaLastWriteTime(const std::string& luaFileName);
  /// Adds every ".lua" file below the folder whose write time is new or has changed, and records it.
  void GetAllLuaFiles(const std::string& info, std::vector<std::string>& all_lua_files);
  /// The same below the Lua folder, as paths relative to it without ".lua".
  void GetNeedUpdateList(std::vector<std::string>& hotupdate_file_list);
  /// The module names of the recorded files edited since, each followed by "|"; empty when none was.
  std::string GetHotupdateList();
  /// Calls the scripts' `ExecuteQuickReconnect`, when they have one.
  static void Reconnect();

  /// The developer Lua folder whose scripts are tracked; empty until one is chosen.
  const std::string& LuaDir() const { return luaDir; }
  void SetLuaDir(std::string folder) { luaDir = std::move(folder); }

 private:
  friend class Vell::Singleton<RuntimeReconnect>;
  RuntimeReconnect() = default;

  /// The path below the Lua folder, with "/" and without ".lua".
  std::string RelativeName(const std::string& path) const;

  Vell::OrderedMap<std::string, int64_t> fileModifyTimeDic;
  std::string luaDir;
};

}  // namespace Halcyra
