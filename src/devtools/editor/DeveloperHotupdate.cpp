/*
 * Finds Lua files whose write time differs from the one last recorded, and passes their module
 * names to the running scripts. One walk of the script folder both compares and records, so
 * whichever caller walks first takes an edit, and a later walk does not report it. Taking a first
 * record before any edit keeps the first update from listing every file.
 */
#include "devtools/editor/DeveloperHotupdate.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "core/startup/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"
#include "lua/LuaFunction.h"

namespace Halcyra {

using namespace Vell;
namespace fs = std::filesystem;

namespace {

// The last seen write time of each file, by its full path with "/". All walks in the process share
// it.
struct HotupdateState : Singleton<HotupdateState> {
  OrderedMap<std::string, int64_t> fileModifyTimeDic;
};

}  // namespace

std::string DeveloperHotupdate::LuaDir() {
  const std::string& source = Application::Info().sourcePath;
  return source.empty() ? Application::DataPath() + "/Game/Lua" : source + "/lua";
}

// Uses the overload that reports an error instead of throwing, so a file that vanishes after it
// was listed does not end the walk.
int64_t DeveloperHotupdate::WriteTime(const fs::path& file) {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(file, error);
  return error ? 0 : static_cast<int64_t>(time.time_since_epoch().count());
}

std::string DeveloperHotupdate::ModuleName(const std::string& entry) { return Strings::Replace(entry, "/", "."); }

void DeveloperHotupdate::GetAllLuaFiles(const fs::path& info, std::vector<std::string>& all_lua_files) {
  std::error_code error;
  if (!fs::is_directory(info, error)) return;
  OrderedMap<std::string, int64_t>& times = HotupdateState::Instance().fileModifyTimeDic;
  // Sorted, so that the reports come in the same order on every file system.
  std::vector<fs::path> files;
  // A folder that cannot be stepped into or past ends the walk without an exception, and the files
  // found so far are still compared.
  for (fs::recursive_directory_iterator entry(info, fs::directory_options::skip_permission_denied, error), end;
       !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && entry->path().extension() == ".lua") files.push_back(entry->path());
  }
  std::ranges::sort(files);
  for (const fs::path& file : files) {
    const int64_t time = WriteTime(file);
    const auto [place, added] = times.try_emplace(file.generic_string(), time);
    // A file with no record counts as changed. The times are compared for equality, so putting
    // back an older copy of a file is an edit too.
    if (!added && place->second == time) continue;
    place->second = time;
    all_lua_files.push_back(file.generic_string());
  }
}

// The walk is run for the times it records; the list it fills is thrown away. The cost is logged
// in whole seconds, so 0.9 seconds shows as 0.
void DeveloperHotupdate::CacheAllFileModifyTime() {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> ignored;
  GetAllLuaFiles(LuaDir(), ignored);
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
  Log::Info("[CacheAllFileModifyTime] cost time:{}", seconds.count());
}

void DeveloperHotupdate::GetNeedUpdateList(std::vector<std::string>& hotupdate_file_list) {
  const fs::path root = LuaDir();
  std::vector<std::string> changed;
  GetAllLuaFiles(root, changed);
  for (const std::string& file : changed) {
    // With the script folder as root, "ui/bag.lua" below it is listed as "ui/bag", which
    // ModuleName later turns into "ui.bag".
    const std::string relative = fs::path(file).lexically_relative(root).generic_string();
    hotupdate_file_list.push_back(Strings::Replace(relative, ".lua", ""));
  }
}

void DeveloperHotupdate::StartHotupdate() {
  const GameRoot* root = GameRoot::Instance();
  if (!Application::IsPlaying() || !root || !root->GetLuaState()) return;
  try {
    Log::Info("Start Hotupdate");
    std::vector<std::string> files;
    GetNeedUpdateList(files);
    const Qelua::LuaFunction reload = root->GetLuaFunction("ExecuteHotUpdate");
    // Having no edited file ends here too, with the same warning as a missing script function.
    if (files.empty() || !reload) {
      Log::Warning("Hotupdate Fail");
      return;
    }
    for (const std::string& file : files) reload.Call(ModuleName(file));
    Log::Info("Hotupdate Succ");
  } catch (...) {
    Log::Error("Hotupdate Error");
    throw;
  }
}

}  // namespace Halcyra
