/*
 * Moves one bundle from the server to a cache file and on into memory, a step at each `Update`.
 * While a web request is held, `Update` follows the download; otherwise it polls the load of the
 * file. Each attempt ends in one call of the downloader's `Complete`, which frees the worker or
 * starts the next attempt.
 */
#include "assets/bundles/AssetBundleLoadTask.h"

#include "engine/application/Time.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

AssetBundleLoadTask::AssetBundleLoadTask(AssetBundleCache& cache, std::string bundleName, Hash128 hash,
                                         std::shared_ptr<BundleRequest> request)
    : cache(cache), bundleName(std::move(bundleName)), hash(hash), request(std::move(request)) {}

AssetBundleLoadTask::AssetBundleLoadTask(AssetBundleCache& cache, std::string bundleName, Hash128 hash,
                                         AssetBundleDownloader& downloader, std::string url)
    : cache(cache), bundleName(std::move(bundleName)), hash(hash), downloader(&downloader), url(std::move(url)) {
  // An error set here makes the task finished before it starts, so the loader never passes it to
  // the downloader.
  if (!Files::IsSafeRelativePath(this->bundleName))
    error = fmt::format("The bundle name {} leads out of the cache.", this->bundleName);
}

AssetBundleLoadTask::~AssetBundleLoadTask() = default;

void AssetBundleLoadTask::StartDownload() {
  bytesDownloaded = 0;
  www = WebRequest::Get(url);
  if (bodyLimit > 0) www->SetBodyLimit(bodyLimit);
  www->Send();
}

bool AssetBundleLoadTask::Update() {
  // A download that is still queued has neither `www` nor `request`, and `UpdateLoad` then does
  // nothing.
  www ? UpdateDownload() : UpdateLoad();
  return !IsFinished();
}

void AssetBundleLoadTask::UpdateDownload() {
  SampleSpeed(www->DownloadedBytes() - bytesDownloaded);
  bytesDownloaded = www->DownloadedBytes();
  progress = www->Progress();
  if (www->IsNetworkError()) return FailAttempt(fmt::format("http load error: {0} {1}", url, www->Error()));
  if (www->IsHttpError()) return FailAttempt(fmt::format("http load error: {0} {1}", url, www->Status()));
  // `TakeWrite` is asked last, so an unfinished download uses up none of the budget. When the
  // budget is spent, the complete answer stays in `www` and is tried again at the next update.
  if (!www->IsDone() || !downloader->TakeWrite()) return;
  // A bundle's hash is the digest of its bytes: a stale or spoilt answer would otherwise stay cached under that hash.
  if (hash.IsValid() && Md5::Of(www->Bytes()) != hash) {
    return FailAttempt(fmt::format("The asset at: {0} does not match the hash {1}.", url, hash.ToString()));
  }

  try {
    Files::Write(cache.GetCachePath(bundleName, hash), www->Bytes());
  } catch (const std::exception& failure) {
    return FailAttempt(failure.what());
  }
  www = nullptr;
  written = true;
  // The setting is read only now, so a load that joined a cache-only download while it ran still
  // gets its bundle.
  if (!updateOnly) LoadAfterDownload();
  downloader->Complete(shared_from_this(), false);
}

void AssetBundleLoadTask::SampleSpeed(uint64_t newBytes) {
  sampleDownloadBytes += newBytes;
  sampleAccumTime += Time::UnscaledDeltaTime();
  if (sampleAccumTime < sampleInterval) return;
  // 30000 bytes over 0.5 seconds give 60000. While the result is 0 the short window is used again,
  // so the first real figure comes soon.
  sampleSpeed = Math::ToInt<uint64_t>(static_cast<float>(sampleDownloadBytes) / sampleAccumTime);
  ResetSampleSpeed(sampleSpeed != 0 ? SampleSpeedUpdateInterval : SampleSpeedInitInterval);
}

void AssetBundleLoadTask::ResetSampleSpeed(float interval) {
  sampleInterval = interval;
  sampleAccumTime = 0;
  sampleDownloadBytes = 0;
}

void AssetBundleLoadTask::FailAttempt(std::string failure) {
  // Cleared before `Complete`, which on a retry starts the next attempt at once and sets a new
  // `www`. Clearing it afterwards would drop that attempt.
  www = nullptr;
  // The first six failures give counts 1 to 6 and try again; the seventh sets the error. A task
  // thus makes at most seven attempts.
  const bool tryAgain = ++tryReDownlodCount <= maxReDownlodCount;
  if (!tryAgain) error = std::move(failure);
  downloader->Complete(shared_from_this(), tryAgain);
}

std::string AssetBundleLoadTask::WithHash() const { return hash.IsValid() ? " with hash " + hash.ToString() : ""; }

void AssetBundleLoadTask::LoadAfterDownload() {
  request = cache.LoadFromCache(bundleName, hash, false);
  if (!request) error = fmt::format("The asset at: {0}{1} is not in the cache.", url, WithHash());
}

void AssetBundleLoadTask::UpdateLoad() {
  if (!request || !request->IsDone() || IsFinished()) return;
  bundle = request->Bundle();
  if (bundle.IsSet()) return;
  cache.DeleteCache(bundleName, hash);
  error = fmt::format("The asset at: {0}{1} in cache is not an asset bundle.", bundleName, WithHash());
}

}  // namespace Halcyra
