#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/AssetBundleLoadTask.h"
#include "engine/tasks/Waitable.h"

namespace Halcyra {

/// The load of a bundle: a task's, or one that was done at once.
class WaitLoadAssetBundle final : public Vell::Waitable {
 public:
  explicit WaitLoadAssetBundle(std::shared_ptr<AssetBundleLoadTask> task) : task(std::move(task)) {}
  explicit WaitLoadAssetBundle(Vell::Ref<Vell::AssetBundle> bundle) : assetBundle(std::move(bundle)) {}

  bool KeepWaiting() override { return task && !task->IsFinished(); }
  Vell::Ref<Vell::AssetBundle> Bundle() const { return task ? task->Bundle() : assetBundle; }
  std::string Error() const { return task ? task->Error() : ""; }

 private:
  std::shared_ptr<AssetBundleLoadTask> task;
  Vell::Ref<Vell::AssetBundle> assetBundle;  ///< One loaded at once, without a task.
};

/// A download into the cache. Without a task it is finished from the start.
class WaitUpdateAssetBundle final : public Vell::Waitable {
 public:
  static void Describe(Vell::TypeBuilder<WaitUpdateAssetBundle>& type);

  explicit WaitUpdateAssetBundle(std::shared_ptr<AssetBundleLoadTask> task, std::string error = {})
      : task(std::move(task)), error(std::move(error)) {}

  bool KeepWaiting() override { return task && !task->IsDownloadOver(); }
  /// Why the download failed after its retries, or why it never started (an invalid hash); nil to scripts on
  /// success.
  const std::string& Error() const { return task ? task->Error() : error; }
  /// From 0 to 1 over the current attempt; stays 0 when the bundle was already cached.
  float Progress() const { return task ? task->Progress() : 0; }
  /// Bytes a second, averaged over about the last half second; 0 before the first sample.
  int DownloadSpeed() const { return task ? task->DownloadSpeed() : 0; }
  /// Bytes received by the current attempt; a retry starts again from 0.
  int BytesDownloaded() const { return task ? task->BytesDownloaded() : 0; }
  /// Sizes come from the file-info table instead.
  int ContentLength() const { return 0; }

 private:
  std::shared_ptr<AssetBundleLoadTask> task;
  std::string error;
};

/// Gets a bundle from the device when it is there, and from the update server when it is not.
/// A load that needs a file of the device gives null when there is none.
class AssetBundleLoader {
 public:
  using Hash = Vell::Hash128;
  using BundleWait = std::shared_ptr<WaitLoadAssetBundle>;

  AssetBundleLoader(AssetBundleCache& cache, AssetBundleDownloader& downloader)
      : cache(cache), downloader(downloader) {}

  /// A bundle that must be downloaded never loads at once, whatever `sync` says.
  BundleWait Load(const std::string& bundleName, Hash hash, bool sync);
  /// A bundle without a hash, always from the server.
  BundleWait LoadRemote(const std::string& bundleName);
  BundleWait LoadLocal(const std::string& bundleName, Hash hash, bool sync);
  Vell::Ref<Vell::AssetBundle> LoadLocalSync(const std::string& bundleName, Hash hash = {});
  /// Only fills the cache.
  std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(const std::string& bundleName, Hash hash);

  bool IsLocalCached(const std::string& bundleName, Hash hash) { return cache.IsVersionCached(bundleName, hash); }
  /// Deletes that version's file from the cache folder; a packaged one stays.
  void DeleteCache(const std::string& bundleName, Hash hash = {}) { cache.DeleteCache(bundleName, hash); }
  /// Empty while there is no `DownloadingURL`.
  std::string GetRemotePath(const std::string& bundleName, const std::string& variant) const;
  /// A file of the update server: one "/" between it and `DownloadingURL`, whether that ends in one or not.
  std::string FileAddress(std::string_view file) const;

  void Update();
  /// The downloads in flight go on, but only into the cache.
  void Dispose();

  /// The size that the update server's file list gives a file, or 0 when it gives none. A download of a bundle takes
  /// no more bytes than that; without one, no more than the setting `bundleDownloadLimit`.
  std::function<uint64_t(const std::string& fileName)> ListedSize;
  std::string DownloadingURL;    ///< The update server's bundle folder.
  std::string AssetVersion;      ///< Stands in for the hash in the address of a bundle without one.
  bool IgnoreHashCheck = false;  ///< Any version on the device will do, and nothing is downloaded for a load.

 private:
  using TaskRef = std::shared_ptr<AssetBundleLoadTask>;

  bool IgnoresHash(Hash hash) const { return IgnoreHashCheck && hash.IsValid(); }
  /// The unfinished download of that version, or else a new one.
  TaskRef Download(const std::string& bundleName, Hash hash, bool updateOnly);
  uint64_t DownloadLimit(const std::string& bundleName, Hash hash) const;

  AssetBundleCache& cache;
  AssetBundleDownloader& downloader;
  std::vector<TaskRef> tasks;
};

}  // namespace Halcyra
