#pragma once

#include <memory>
#include <string>

#include "assets/bundles/AssetBundleCache.h"
#include "assets/bundles/AssetBundleDownloader.h"
#include "engine/bundles/AssetBundle.h"

namespace Vell {
class WebRequest;
}

namespace Halcyra {

/// One bundle on its way: from the server into the cache, and from its file into memory.
class AssetBundleLoadTask : public std::enable_shared_from_this<AssetBundleLoadTask> {
 public:
  /// Waits for the load of a file of the device.
  AssetBundleLoadTask(AssetBundleCache& cache, std::string bundleName, Vell::Hash128 hash,
                      std::shared_ptr<Vell::BundleRequest> request);
  /// Downloads first, once the downloader starts it.
  AssetBundleLoadTask(AssetBundleCache& cache, std::string bundleName, Vell::Hash128 hash,
                      AssetBundleDownloader& downloader, std::string url);
  ~AssetBundleLoadTask();

  void StartDownload();
  /// One frame's work. True while there is more.
  bool Update();

  const std::string& AssetBundleName() const { return bundleName; }
  Vell::Hash128 Hash() const { return hash; }
  const std::string& Url() const { return url; }
  const Vell::Ref<Vell::AssetBundle>& Bundle() const { return bundle; }
  /// Finishes it with that bundle.
  void SetAssetBundle(Vell::Ref<Vell::AssetBundle> value) { bundle = std::move(value); }
  const std::string& Error() const { return error; }

  bool IsDownload() const { return downloader != nullptr; }
  /// Whether an attempt is in flight.
  bool Updating() const { return www != nullptr; }
  bool IsDownloadOver() const { return written || !error.empty(); }
  bool IsFinished() const { return !error.empty() || bundle.IsSet() || (written && !request); }

  // Of the latest attempt.
  int BytesDownloaded() const { return static_cast<int>(bytesDownloaded); }
  float Progress() const { return progress; }
  /// Bytes a second.
  int DownloadSpeed() const { return static_cast<int>(sampleSpeed); }
  /// Starts measuring the speed afresh, over a window of that many seconds.
  void ResetSampleSpeed(float interval);

  /// Whether it only fills the cache. A download that is still running may be changed either way.
  bool UpdateOnly() const { return updateOnly; }
  void SetUpdateOnly(bool value) { updateOnly = value; }
  /// The most bytes that a download may take; a longer answer fails the attempt.
  void SetBodyLimit(uint64_t bytes) { bodyLimit = bytes; }

 private:
  static constexpr float SampleSpeedInitInterval = 0.05F;
  static constexpr float SampleSpeedUpdateInterval = 0.5F;
  static constexpr int maxReDownlodCount = 6;

  void UpdateDownload();
  void SampleSpeed(uint64_t newBytes);
  void FailAttempt(std::string failure);
  void LoadAfterDownload();
  void UpdateLoad();
  /// What the error texts say of the hash.
  std::string WithHash() const;

  AssetBundleCache& cache;
  std::string bundleName;
  Vell::Hash128 hash;
  std::string error;
  std::shared_ptr<Vell::BundleRequest> request;
  Vell::Ref<Vell::AssetBundle> bundle;

  AssetBundleDownloader* downloader = nullptr;
  std::string url;
  std::shared_ptr<Vell::WebRequest> www;
  int tryReDownlodCount = 0;
  bool written = false;
  bool updateOnly = false;
  uint64_t bodyLimit = 0;

  uint64_t bytesDownloaded = 0;
  float progress = 0;
  uint64_t sampleSpeed = 0;
  uint64_t sampleDownloadBytes = 0;
  float sampleAccumTime = 0;
  float sampleInterval = SampleSpeedInitInterval;
};

}  // namespace Halcyra
