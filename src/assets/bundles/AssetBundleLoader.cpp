/*
 * Chooses between a file of the device and a download for each bundle asked for, and drives the
 * tasks that result. Loads return a wait around a task in `tasks`; a synchronous local load has
 * its bundle at once and adds no task. `Update` has to be called repeatedly, as it advances the
 * tasks, drops the finished ones and renews the write budget. A wait shares ownership of its task,
 * so the result can still be read after the task has left the list.
 */
#include "assets/bundles/AssetBundleLoader.h"

#include <algorithm>

#include "assets/bundles/Failure.h"
#include "engine/application/Settings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/web/WebRequest.h"

namespace Halcyra {

using namespace Vell;

AssetBundleLoader::BundleWait AssetBundleLoader::Load(const std::string& bundleName, Hash hash, bool sync) {
  // With `IgnoreHashCheck` set this goes to the device even when no file is there, and the result
  // is then null.
  if (IgnoreHashCheck || IsLocalCached(bundleName, hash)) return LoadLocal(bundleName, hash, sync);
  return std::make_shared<WaitLoadAssetBundle>(Download(bundleName, hash, false));
}

AssetBundleLoader::BundleWait AssetBundleLoader::LoadRemote(const std::string& bundleName) {
  const auto running = std::ranges::find_if(
      tasks, [&](const TaskRef& task) { return task->AssetBundleName() == bundleName && !task->IsFinished(); });
  const TaskRef task = running != tasks.end() ? *running : Download(bundleName, {}, false);
  // A joined download may have been meant only for the cache; this makes it load the bundle once
  // it is written.
  task->SetUpdateOnly(false);
  return std::make_shared<WaitLoadAssetBundle>(task);
}

AssetBundleLoader::BundleWait AssetBundleLoader::LoadLocal(const std::string& bundleName, Hash hash, bool sync) {
  if (sync) {
    const Ref<AssetBundle> bundle = LoadLocalSync(bundleName, hash);
    return bundle ? std::make_shared<WaitLoadAssetBundle>(bundle) : nullptr;
  }
  // A zero hash names no version that could be ignored, so such a request keeps the plain lookup
  // even when `IgnoreHashCheck` is set.
  std::shared_ptr<BundleRequest> request = cache.LoadFromCache(bundleName, hash, IgnoresHash(hash));
  if (!request) return nullptr;
  return std::make_shared<WaitLoadAssetBundle>(
      tasks.emplace_back(std::make_shared<AssetBundleLoadTask>(cache, bundleName, hash, std::move(request))));
}

Ref<AssetBundle> AssetBundleLoader::LoadLocalSync(const std::string& bundleName, Hash hash) {
  Ref<AssetBundle> bundle = cache.LoadFromCacheSync(bundleName, hash, IgnoresHash(hash));
  // Left there, a cached file that is no bundle would hide the packaged or the server's one for good.
  if (!bundle) cache.DeleteCache(bundleName, hash);
  return bundle;
}

std::shared_ptr<WaitUpdateAssetBundle> AssetBundleLoader::UpdateBundle(const std::string& bundleName, Hash hash) {
  if (!hash.IsValid()) return std::make_shared<WaitUpdateAssetBundle>(nullptr, "Bundle hash is invalid.");
  return std::make_shared<WaitUpdateAssetBundle>(IsLocalCached(bundleName, hash) ? nullptr
                                                                                 : Download(bundleName, hash, true));
}

AssetBundleLoader::TaskRef AssetBundleLoader::Download(const std::string& bundleName, Hash hash, bool updateOnly) {
  for (const TaskRef& task : tasks) {
    // A download that is over cannot be joined: it has already acted on its cache-only setting,
    // and changing that now would have no effect.
    if (!task->IsDownload() || task->IsDownloadOver() || task->Hash() != hash || task->AssetBundleName() != bundleName)
      continue;
    // The task stays cache-only just while every caller wants that. An update joined by a load
    // goes from true to false, and a further update leaves it false.
    task->SetUpdateOnly(task->UpdateOnly() && updateOnly);
    return task;
  }
  const std::string url = GetRemotePath(bundleName, hash.IsValid() ? hash.ToString() : AssetVersion);
  const TaskRef task =
      tasks.emplace_back(std::make_shared<AssetBundleLoadTask>(cache, bundleName, hash, downloader, url));
  task->SetUpdateOnly(updateOnly);
  // Both settings must be in place before `Start`, which may send the request at once, and the
  // body limit is read at that moment.
  task->SetBodyLimit(DownloadLimit(bundleName, hash));
  // A task whose name was refused is finished already. It is not started, and the next `Update`
  // removes it from the list.
  if (!task->IsFinished()) downloader.Start(task);
  return task;
}

uint64_t AssetBundleLoader::DownloadLimit(const std::string& bundleName, Hash hash) const {
  // The list names each version of a bundle by its hash, and the newest by the bundle's name alone.
  const uint64_t listed = !ListedSize      ? 0
                          : hash.IsValid() ? ListedSize(fmt::format("{}-{}", bundleName, hash.ToString()))
                                           : ListedSize(bundleName);
  if (listed > 0) return listed;
  constexpr int64_t fallback = int64_t{512} << 20;
  // The floor of 1 matters: the task takes 0 as no limit at all, and a negative setting would turn
  // into a huge unsigned number. The fallback is 512 * 1048576 = 536870912 bytes.
  return static_cast<uint64_t>(std::max<int64_t>(1, Settings::Get<int64_t>("bundleDownloadLimit", fallback)));
}

std::string AssetBundleLoader::GetRemotePath(const std::string& bundleName, const std::string& variant) const {
  // A bundle "ui" with the variant "12" gives the file's address followed by "?v=12". The variant
  // is only a query, so the path is the same for each version.
  return DownloadingURL.empty() ? "" : fmt::format("{}?v={}", FileAddress(bundleName), variant);
}

std::string AssetBundleLoader::FileAddress(std::string_view file) const {
  return WebRequest::Join(DownloadingURL, file);
}

void AssetBundleLoader::Update() {
  // By index, and each task held: the download events may start further loads.
  for (size_t i = 0; i < tasks.size(); ++i) TaskRef(tasks[i])->Update();
  // Removal waits until the loop is over, since erasing within it would shift the indexes and skip
  // tasks.
  std::erase_if(tasks, [](const TaskRef& task) { return task->IsFinished(); });
  // Renewed after the pass, so downloads that found the budget spent can write in the next one.
  downloader.ClearWriteCountLimit();
}

void AssetBundleLoader::Dispose() {
  // The setting is only ever turned on here. Tasks without an open request, such as loads from a
  // file, keep what they had.
  for (const TaskRef& task : tasks) task->SetUpdateOnly(task->UpdateOnly() || task->Updating());
}

// `Error` goes through `ToFailure`, so that scripts read nil on success and not an empty text.
void WaitUpdateAssetBundle::Describe(TypeBuilder<WaitUpdateAssetBundle>& type) {
  type.Unnamed()
      .Property("Error", [](WaitUpdateAssetBundle& self) { return ToFailure(self.Error()); })
      .Property("Progress", &WaitUpdateAssetBundle::Progress)
      .Property("DownloadSpeed", &WaitUpdateAssetBundle::DownloadSpeed)
      .Property("BytesDownloaded", &WaitUpdateAssetBundle::BytesDownloaded)
      .Property("ContentLength", &WaitUpdateAssetBundle::ContentLength);
}

}  // namespace Halcyra
