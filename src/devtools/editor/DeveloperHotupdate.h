#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Halcyra {

/// Reloads the Lua files edited while the game runs: each changed file reaches the scripts' "ExecuteHotUpdate" as
/// its module name ("a/b.lua" as "a.b"). A file is reported once per edit.
class DeveloperHotupdate {
 public:
  /// The development script folder: the source folder's "lua" in a developer run, else "Game/Lua" of the data folder.
  static std::string LuaDir();
  static void StartHotupdate();
  /// Adds each Lua file changed since the last walk, relative to the script folder, with "/" and without ".lua".
  static void GetNeedUpdateList(std::vector<std::string>& hotupdate_file_list);
  /// Adds the full path of each Lua file below the folder whose write time differs from the recorded one.
  static void GetAllLuaFiles(const std::filesystem::path& info, std::vector<std::string>& all_lua_files);
  /// Records every Lua file's write time, so that only later edits are reported.
  static void CacheAllFileModifyTime();

  /// The write time as a 64-bit file time; 0 for a missing file.
  static int64_t WriteTime(const std::filesystem::path& file);
  /// The module name of a listed file: its "/" turned into ".".
  static std::string ModuleName(const std::string& entry);
};

}  // namespace Halcyra
