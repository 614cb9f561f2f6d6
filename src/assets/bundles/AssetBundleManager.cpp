#include "assets/bundles/AssetBundleManager.h"

#include <algorithm>

#include "core/logging/LogSystem.h"
#include "engine/application/Time.h"
#include "engine/base/Error.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("AssetBundleManager");

constexpr float sweepInterval = 0.2F;
constexpr int unloadsPerSweep = 2;

}  // namespace

const AssetBundleManifest& AssetBundleManager::RequireManifest() const {
  if (!manifest) throw Error("No bundle manifest is installed: call LoadLocalManifest and wait for it first");
  return *manifest;
}

AssetBundleManager::Item AssetBundleManager::Find(const std::string& name) const {
  const Item* item = assetBundles.Find(name);
  return item && !(*item)->IsVoid() ? *item : nullptr;
}

AssetBundleManager::Item AssetBundleManager::Add(const std::string& name) {
  DestroyAsseBundle(name, false);
  return assetBundles[name] = std::make_shared<AssetBundleItem>(AssetBundleItem{name});
}

Hash128 AssetBundleManager::ListedHash(const std::string& name) const {
  const Hash128 hash = RequireManifest().BundleHash(name);
  if (!hash.IsValid()) logger.LogError("The bundle {0} is not record in the manifest.", name);
  return hash;
}

bool AssetBundleManager::StartLoad(const Item& item, bool sync) {
  const Hash128 hash = manifest->BundleHash(item->bundleName);
  const auto wait = loader.Load(item->bundleName, hash, sync);
  item->queued = false;
  if (!wait || !wait->Error().empty()) {
    item->error = fmt::format("Load bundle {0} with hash {1} is failed.", item->bundleName, hash.ToString());
    logger.LogError(item->error);
    return false;
  }
  item->wait = wait;
  loadingAssetBundles.push_back(item);
  return true;
}

AssetBundleManager::Item AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool sync) {
  if (const Item known = Find(name)) {
    known->Retain();
    return known;
  }
  if (!manifest) {
    logger.LogError("The manifest is null, can not load {0}", name);
    return nullptr;
  }
  if (!ListedHash(name).IsValid()) return nullptr;

  // It is in the table before its dependencies are asked for, which ends a cycle.
  const std::vector<std::string> dependencies = manifest->AllDependencies(name);
  const Item item = Add(name);
  item->queued = true;
  if (!sync) {
    waitLoadQueue.push_back(item);
  } else if (!StartLoad(item, true)) {
    assetBundles.erase(name);
    return nullptr;
  }
  for (const std::string& dependency : dependencies) {
    const Item slot = LoadAssetBundleInternal(dependency, sync);
    if (!slot) logger.LogError("Missing dependency bundle {0}.", dependency);
    item->dependencies.push_back(slot);
  }
  item->Retain();
  return item;
}

AssetBundleManager::Item AssetBundleManager::LoadAssetBundleSyncIntenal(const std::string& name) {
  Item item = Find(name);
  if (!item) {
    const Hash128 hash = ListedHash(name);
    const Ref<AssetBundle> bundle = hash.IsValid() ? loader.LoadLocalSync(name, hash) : nullptr;
    if (!bundle) return nullptr;
    item = Add(name);
    item->bundle = bundle;
    for (const std::string& dependency : manifest->AllDependencies(name))
      item->dependencies.push_back(LoadAssetBundleSyncIntenal(dependency));
  }
  item->Retain();
  return item;
}

Ref<AssetBundle> AssetBundleManager::LoadAssetBundleSync(const std::string& name) {
  const Item item = LoadAssetBundleSyncIntenal(name);
  return item ? item->bundle : nullptr;
}

void AssetBundleManager::AddManifestItem(const std::string& name, AssetBundleLoader::BundleWait wait) {
  const Item item = loadingAssetBundles.emplace_back(Add(name));
  item->SetWaitLoadAssetBundle(std::move(wait));
  item->Retain();
}

bool AssetBundleManager::LoadLocalManifest(const std::string& name) {
  const auto wait = loader.LoadLocal(name, {}, true);
  if (wait) AddManifestItem(name, wait);
  return wait != nullptr;
}

void AssetBundleManager::LoadRemoteManifest(const std::string& name) { AddManifestItem(name, loader.LoadRemote(name)); }

AssetBundleManager::Item AssetBundleManager::GetAssetBundle(const std::string& name) const {
  const Item item = Find(name);
  if (!item || !item->error.empty()) return item;
  if (!item->bundle) return nullptr;
  for (const auto& slot : item->dependencies) {
    const Item dependency = slot.lock();
    if (!dependency) continue;
    if (!dependency->error.empty()) {
      item->error = dependency->error;
      break;
    }
    if (dependency->IsPending()) return nullptr;
  }
  return item;
}

bool AssetBundleManager::HasLoadingBundles() const {
  return std::ranges::any_of(loadingAssetBundles,
                             [](const Item& item) { return item->wait && item->wait->KeepWaiting(); });
}

std::vector<std::string> AssetBundleManager::GetBundlesWithoutCached(const std::string& name) const {
  std::vector<std::string> names = RequireManifest().AllDependencies(name);
  names.insert(names.begin(), name);
  std::erase_if(names,
                [this](const std::string& each) { return loader.IsLocalCached(each, manifest->BundleHash(each)); });
  return names;
}

bool AssetBundleManager::UnloadAsseBundle(const std::string& name) {
  const Item item = Find(name);
  if (item && item->bundle) item->Release();
  return item != nullptr;
}

void AssetBundleManager::RemoveWhere(FunctionRef<bool(AssetBundleItem&)> remove) {
  // Unloading destroys objects, whose callbacks may use the table.
  for (const Item& item : assetBundles.Values()) {
    const Item* listed = remove(*item) ? assetBundles.Find(item->bundleName) : nullptr;
    if (listed && *listed == item) assetBundles.erase(item->bundleName);
  }
}

void AssetBundleManager::UnloadAllUnusedAssetBundle() {
  RemoveWhere([](AssetBundleItem& item) {
    if (!item.IsUnused()) return false;
    item.Destroy(true);
    return true;
  });
}

void AssetBundleManager::DestroyAsseBundle(const std::string& name, bool unloadAllLoadedObjects) {
  const Item* listed = assetBundles.Find(name);
  if (!listed) return;
  const Item item = *listed;
  assetBundles.erase(name);
  item->Destroy(unloadAllLoadedObjects);
}

void AssetBundleManager::UnloadAll() {
  for (const std::string& name : assetBundles.Keys()) DestroyAsseBundle(name, false);
  loadingAssetBundles.clear();
  waitLoadQueue.clear();
}

void AssetBundleManager::Update() {
  std::erase_if(loadingAssetBundles, [](const Item& item) { return item->CheckLoading(); });

  const double now = Time::PreciseGameTime();
  const auto isIdle = [](const auto& entry) { return entry.second->IsUnused() || entry.second->IsVoid(); };
  if (now - lastCheckSweepTime >= sweepInterval) {
    lastCheckSweepTime = now;
    int unloadedCountInTime = 0;
    const auto sweepChecker = [&](AssetBundleItem& item) {
      return item.IsVoid() || (unloadedCountInTime < unloadsPerSweep && item.Sweep() && ++unloadedCountInTime > 0);
    };
    if (std::ranges::any_of(assetBundles, isIdle)) RemoveWhere(sweepChecker);
  }
  QueueLoad();
}

void AssetBundleManager::QueueLoad() {
  auto room = int64_t{maxLoadingCount} + std::ssize(waitLoadQueue) / 10 - std::ssize(loadingAssetBundles);
  for (; room > 0 && manifest && !waitLoadQueue.empty(); --room) {
    const Item item = std::move(waitLoadQueue.front());
    waitLoadQueue.pop_front();
    if (item->queued) StartLoad(item, false);
  }
}

}  // namespace Halcyra
