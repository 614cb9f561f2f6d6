/*
 * Unpacks the listed archives a few at a time so that the work is spread over frames. Start has
 * ReadList fill zipDic with the files of each archive and zipQueue with the order of work, makes
 * the folders and registers Update. Each step then takes an archive off the queue, until Finish
 * writes the marker and calls back. A failed archive ends the steps without a marker, so a later
 * Start goes through the whole list again.
 */
#include "ui/framework/unpack/UnzipAssetBundle.h"

#include <algorithm>

#include "assets/archives/ZipArchive.h"
#include "core/packaged/EncryptMgr.h"
#include "core/packaged/StreamingAssets.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "lua/DebugLog.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr const char* ListFile = "zip_list.txt";
constexpr const char* Marker = "unziped.txt";
constexpr int ArchivesPerFrame = 2;

// Used for listed paths and for entry names alike, so that the folders made beforehand are those
// the entries land in: "AssetBundle/ui/a" becomes "ui/a".
std::string WithoutBundleFolder(std::string_view path) { return Strings::Replace(path, "AssetBundle/", ""); }

}  // namespace

void UnzipAssetBundle::Start(Action finishCallback) {
  unzipFinishCallback = std::move(finishCallback);
  unzipDir = Application::PersistentDataPath() + "/" + EncryptMgr::GetEncryptPath("BundleCache");
  Files::CreateFolders(unzipDir);
  // The marker is tested first, so the list is not even read once everything is unpacked.
  if (Files::Exists(unzipDir + "/" + Marker) || !ReadList()) return unzipFinishCallback.Take()();

  CreateFolders();
  Qelua::DebugLog::Info("[UnzipAssetBundle] start unzip all file");
  view.Open();
  // A placeholder that shows 0%; the maximum only has to be above 0, as SetProgress divides by it.
  view.SetProgress(0, 100);
  updateHandle = Scheduler::AddFrameListener([this] { Update(); });
}

void UnzipAssetBundle::Dispose() { updateHandle.Reset(); }

bool UnzipAssetBundle::ReadList() {
  // Both, so that a second start after a failure queues each archive once.
  zipDic.clear();
  zipQueue.clear();
  if (!StreamingAssets::Existed(ListFile)) return false;
  for (const std::string& line : Strings::Split(StreamingAssets::ReadAllText(ListFile), '\n')) {
    const std::vector<std::string> fields = Strings::Split(line, ' ');
    // Skips the empty piece after a final line feed, and also a path that itself contains a blank.
    if (fields.size() != 2) continue;
    const auto [entry, isNew] = zipDic.try_emplace(fields[0]);
    // Lines "a.zip x" and "a.zip y" queue a.zip once, with two files; the queue keeps the order of
    // first mention.
    if (isNew) zipQueue.push_back(fields[0]);
    entry->second.push_back(WithoutBundleFolder(fields[1]));
  }
  return !zipDic.empty();
}

void UnzipAssetBundle::CreateFolders() const {
  Qelua::DebugLog::Info(fmt::format("[UnzipAssetBundle] Start CrateFolders: {}", unzipDir));
  for (const auto& [archive, paths] : zipDic) {
    for (const std::string& path : paths) {
      // A path that leads out of the folder makes nothing; its archive fails when its turn comes.
      if (!Files::IsSafeRelativePath(path)) continue;
      std::string folder = unzipDir;
      const std::vector<std::string> pieces = Strings::Split(path, '/');
      // Stops before the last piece, which is the file's own name: "ui/icons/a.png" makes "ui" and
      // "ui/icons".
      for (size_t piece = 0; piece + 1 < pieces.size(); ++piece) {
        folder += "/" + pieces[piece];
        if (!Files::FolderExists(folder)) Files::CreateFolders(folder);
      }
    }
  }
}

void UnzipAssetBundle::Update() {
  for (int pass = 0; pass < ArchivesPerFrame; ++pass) {
    if (!UnpackNext()) return;
  }
}

bool UnzipAssetBundle::UnpackNext() {
  // The end is noticed by the call after the last archive. Three archives finish within the second
  // frame, four only in the third.
  if (zipQueue.empty()) {
    Finish();
    return false;
  }
  // A copy, because pop_front destroys the element.
  const std::string archive = zipQueue.front();
  zipQueue.pop_front();
  const auto& paths = zipDic.find(archive)->second;
  const bool listedSafely = Files::IsSafeRelativePath(archive) && std::ranges::all_of(paths, [](const auto& path) {
                              return Files::IsSafeRelativePath(path);
                            });
  if (!listedSafely) Log::Error(fmt::format("'{}' lists a path that leads out of its folder", archive));
  const bool isSucc = listedSafely && UnzipFile(Application::DataPath() + "/" + archive, unzipDir, "");
  // The current archive has already left the queue and so counts as done: with 10 archives and 7
  // still queued, this shows 3 of 10.
  view.SetProgress(static_cast<int>(zipDic.size() - zipQueue.size()), static_cast<int>(zipDic.size()));
  if (isSucc) return true;
  Qelua::DebugLog::Error(fmt::format("[UnZipAllFile] unzip fail {}", archive));
  Dispose();
  return false;
}

void UnzipAssetBundle::Finish() {
  Qelua::DebugLog::Info("[UnZipAllFile] unzip succ");
  Files::Write(unzipDir + "/" + Marker, std::to_string(zipDic.size()));
  view.Close();
  // The step is stopped and the marker written before the callback runs.
  Dispose();
  if (unzipFinishCallback) unzipFinishCallback.Take()();
}

bool UnzipAssetBundle::UnzipFile(const std::string& zipFile, const std::string& folder, const std::string& passWord) {
  bool isSucc = false;
  try {
    // Folders come from the list, so an entry that names one is skipped.
    const auto rename = [](const std::string& name) {
      return name.ends_with('/') ? std::string() : WithoutBundleFolder(name);
    };
    // Overwriting lets a run after a failure replace the files that the earlier one left.
    ZipArchive::Extract(zipFile, folder, {.password = passWord, .overwrite = true, .rename = rename});
    isSucc = true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  return isSucc;
}

}  // namespace Halcyra
