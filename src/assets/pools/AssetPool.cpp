/*
 * Joins requests for the same asset to one shared entry, and unloads the entry when nobody has
 * needed it for long enough. `LoadAsset` either queues a request or passes it to `StartLoad`,
 * which takes a reference through `Join` and leaves the callback to `Deliver`. `caches` finds
 * entries by identity from the moment a load starts, while `lookup` finds them by instance id once
 * loaded, which is how freeing and retaining work. `Update` runs each frame to start queued loads
 * and sweep unused entries.
 */
#include "assets/pools/AssetPool.h"

#include <algorithm>
#include <climits>

#include "assets/loading/AssetManager.h"
#include "assets/pools/AssetKind.h"
#include "core/collections/DictionaryExtensions.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float sweepInterval = 1;
constexpr int waitersPerExtraLoad = 5;

/// `negativeLoading` lives as long as the kinds' table: for the whole process.
Task Deliver(std::shared_ptr<WaitLoadCache> load, Callback<void(Ref<Object>)> complete, std::shared_ptr<int> inFlight,
             const Logger* logger, std::string_view negativeLoading) {
  // Asked first because the call also copies the results, and an entry that is ready needs no
  // wait.
  if (load->KeepWaiting()) co_await Wait::For(load);
  // Counted down before the callback, so the place in the queue's budget is free whatever the
  // callback does.
  if (inFlight && --*inFlight < 0) Log::Error(fmt::format("{}{}", negativeLoading, *inFlight));
  if (!load->Error().empty()) logger->LogError(load->Error());
  complete(load->GetObject());
}

}  // namespace

AssetPool::AssetPool(const AssetKind& kind)
    : logger(LogSystem::GetLogger(fmt::format("{}Pool", kind.name))),
      kind(kind),
      maxLoadingCount(kind.throttle ? kind.throttle->maxLoadingCount : 0),
      defaultReleaseAfterFree(kind.releaseAfterFree),
      frameListener(Scheduler::AddFrameListener([this] { Update(); })) {}

void AssetPool::SetDefaultReleaseAfterFree(float seconds) {
  defaultReleaseAfterFree = seconds;
  for (const auto& [assetID, cache] : caches) cache->SetDefaultReleaseAfterFree(seconds);
}

void AssetPool::ClearAllUnused() { Sweep(INT_MAX, false); }

void AssetPool::Clear() {
  // Loads under way keep their entries alive and still enter themselves in `lookup` when they
  // finish, although `caches` no longer lists them.
  caches.clear();
  lookup->clear();
}

const AssetCache* AssetPool::Find(const AssetID& assetID) const {
  const auto* cache = caches.Find(KeyOf(assetID));
  return cache ? cache->get() : nullptr;
}

int AssetPool::ReferenceCount(const AnyRef& asset) const {
  const auto found = lookup->find(asset.Id());
  return found == lookup->end() ? 0 : found->second->ReferenceCount();
}

// Different spellings of a name must meet in one entry: with the suffixes ".png" and ".jpg",
// "Wall" becomes "wall.png" and "Wall.jpg" becomes "wall.jpg". Kinds without a throttle keep the
// identity as given.
AssetID AssetPool::KeyOf(const AssetID& assetID) const {
  if (!kind.throttle) return assetID;
  const auto& suffixes = kind.throttle->suffixes;
  std::string name = assetID.AssetName();
  if (std::ranges::none_of(suffixes, [&](std::string_view suffix) { return name.ends_with(suffix); })) {
    name += suffixes.front();
  }
  return {assetID.BundleName(), Strings::ToLower(name)};
}

void AssetPool::LoadAsset(const AssetID& assetID, Completion complete, bool isSync) {
  LoadItem item{KeyOf(assetID), std::move(complete)};
  // A load that must download first would hold its place in the queue for too long.
  if (kind.throttle && !isSync && AssetManager::HasManifest() && AssetManager::IsVersionCached(assetID.BundleName())) {
    loadQueue.push_back(std::move(item));
  } else {
    StartLoad(std::move(item), isSync);
  }
}

// `inFlight` is null for a load that skipped the queue, so such loads take nothing from the
// budget.
void AssetPool::StartLoad(LoadItem item, bool isSync, std::shared_ptr<int> inFlight) {
  auto load = std::make_shared<WaitLoadCache>(Join(item.assetId, isSync));
  const std::string_view negativeLoading = kind.throttle ? kind.throttle->negativeLoading : std::string_view();
  Scheduler::RunCoroutine(
      Deliver(std::move(load), std::move(item.complete), std::move(inFlight), &logger, negativeLoading));
}

std::shared_ptr<AssetCache> AssetPool::Join(const AssetID& assetID, bool isSync) {
  const auto* existing = caches.Find(assetID);
  std::shared_ptr<AssetCache> cache = existing ? *existing : nullptr;
  // A failed entry is joined like any other and reports its error again until a sweep drops it.
  // Only a lost one is replaced, after `Unload` has returned its bundle and cleared its old id.
  if (!cache || cache->IsLost()) {
    if (cache) cache->Unload();
    cache = std::make_shared<AssetCache>(kind, assetID, lookup, defaultReleaseAfterFree);
    caches.insert_or_assign(assetID, cache);
    cache->LoadObject(isSync);
  }
  // The reference is taken while the asset may still be loading, which keeps the sweep away from
  // it.
  cache->Retain();
  return cache;
}

void AssetPool::FreeAsset(const AnyRef& asset, bool destroy) {
  if (!asset) return logger.LogError(kind.freeOfNull);
  const auto found = lookup->find(asset.Id());
  if (found == lookup->end()) {
    return logger.LogWarning("Try to free an instance {0} not allocated by this pool.", asset.GetObject()->Name());
  }

  // A copy of the pointer, because `Unload` erases the element that `found` points to.
  const std::shared_ptr<AssetCache> cache = found->second;
  cache->Release();
  if (!destroy || cache->ReferenceCount() != 0) return;
  cache->Unload();
  // After a `Clear` the identity may have a newer entry.
  const auto listed = caches.find(cache->GetAssetID());
  if (listed != caches.end() && listed->second == cache) caches.erase(listed);
}

bool AssetPool::RetainAsset(const AnyRef& asset) {
  if (!asset) {
    logger.LogError(kind.retainOfNull);
    return false;
  }
  const auto found = lookup->find(asset.Id());
  if (found == lookup->end()) return false;
  found->second->Retain();
  return true;
}

void AssetPool::Update() {
  // Without a throttle there is no queue, and every due entry goes in the same frame.
  if (!kind.throttle) return Sweep(INT_MAX, true);

  // A callback may let go of a pool that a script made.
  const std::shared_ptr<AssetPool> keepAlive = weak_from_this().lock();
  PumpQueue();
  if (Time::GameTime() - lastCheckSweepTime < sweepInterval) return;
  lastCheckSweepTime = Time::GameTime();
  Sweep(kind.throttle->unloadsPerSweep, true);
}

void AssetPool::PumpQueue() {
  // Whole division, fixed before the loop: a maximum of 4 with 12 waiting gives 4 + 12 / 5 = 6.
  const int64_t budget = maxLoadingCount + std::ssize(loadQueue) / waitersPerExtraLoad;
  while (*loadingCount < budget && !loadQueue.empty()) {
    // Counted and taken off the queue before the start, since the load may finish at once and its
    // callback may queue more.
    ++*loadingCount;
    LoadItem item = std::move(loadQueue.front());
    loadQueue.pop_front();
    StartLoad(std::move(item), false, loadingCount);
  }
}

void AssetPool::Sweep(int maxUnloads, bool onlyWhenDue) {
  std::vector<std::shared_ptr<AssetCache>> unused;
  DictionaryExtensions::RemoveAll(caches, [&](const AssetID&, const std::shared_ptr<AssetCache>& cache) {
    // Failed entries go whatever their count and outside the limit. They hold no bundle, and those
    // who wait for them keep them alive to read the error.
    if (!cache->Error().empty()) return true;
    if (cache->ReferenceCount() != 0 || std::ssize(unused) >= maxUnloads) return false;
    if (onlyWhenDue && !cache->IsDue()) return false;
    unused.push_back(cache);
    return true;
  });
  // Unloading waits until the walk over `caches` is done.
  for (const auto& cache : unused) cache->Unload();
}

}  // namespace Halcyra
