/*
 * Keeps a reference-counted table of asset bundles and drives their loading and unloading. A
 * request starts the asked bundle, walks the manifest down from it, links holders to what they
 * depend on and takes one reference on the root. Asynchronous loads pass from waitLoadQueue
 * through StartLoad to loadingAssetBundles; Update takes the finished ones out, sweeps idle items
 * and then starts queued ones. The manifest must be installed before other bundles can load, so
 * manifest bundles enter through AddManifestItem, which needs none.
 */
#include "assets/bundles/AssetBundleManager.h"

#include <algorithm>
#include <unordered_set>

#include "core/logging/LogSystem.h"
#include "engine/application/Time.h"
#include "engine/base/Error.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("AssetBundleManager");

constexpr float sweepInterval = 0.2F;
// Limits only what Sweep unloads in one pass; void items are removed without limit.
constexpr int unloadsPerSweep = 2;

}  // namespace

const AssetBundleManifest& AssetBundleManager::RequireManifest() const {
  if (!manifest) throw Error("No bundle manifest is installed: call LoadLocalManifest and wait for it first");
  return *manifest;
}

// A void item counts as absent, so the next request makes a fresh one although the old one may
// still be listed.
AssetBundleManager::Item AssetBundleManager::Find(const std::string& name) const {
  const Item* item = assetBundles.Find(name);
  return item && !(*item)->IsVoid() ? *item : nullptr;
}

AssetBundleManager::Item AssetBundleManager::Add(const std::string& name) {
  // Find hides void items, so one may still sit under this name. It is destroyed first, and its
  // loaded objects are kept.
  DestroyAsseBundle(name, false);
  Item& item = assetBundles[name] = std::make_shared<AssetBundleItem>();
  item->bundleName = name;
  return item;
}

Hash128 AssetBundleManager::ListedHash(const std::string& name) const {
  // Throws without a manifest. LoadAssetBundleInternal checks for one before it gets here, but
  // LoadAssetBundleSyncIntenal does not, so there a bundle not yet in the table ends in an
  // exception instead of null.
  const Hash128 hash = RequireManifest().BundleHash(name);
  if (!hash.IsValid()) {
    startFailure = fmt::format("The bundle {0} is not record in the manifest.", name);
    logger.LogError(startFailure);
  }
  return hash;
}

// Callers must have checked the manifest, which is used here without a test. On failure the error
// stays on the item, and a queued item stays in the table with it.
bool AssetBundleManager::StartLoad(const Item& item, bool sync) {
  const Hash128 hash = manifest->BundleHash(item->bundleName);
  const auto wait = loader.Load(item->bundleName, hash, sync);
  item->queued = false;
  if (!wait || !wait->Error().empty()) {
    item->error = fmt::format("Load bundle {0} with hash {1} is failed.", item->bundleName, hash.ToString());
    startFailure = item->error;
    logger.LogError(item->error);
    return false;
  }
  item->wait = wait;
  loadingAssetBundles.push_back(item);
  return true;
}

AssetBundleManager::Item AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool sync) {
  if (const Item known = Find(name)) {
    // The dependencies were linked when the item was first requested, so another request only adds
    // a reference.
    known->Retain();
    return known;
  }
  if (!manifest) {
    startFailure = fmt::format("The manifest is null, can not load {0}", name);
    logger.LogError(startFailure);
    return nullptr;
  }
  const auto start = [&](const std::string& bundle) -> Item {
    if (!ListedHash(bundle).IsValid()) return nullptr;
    const Item item = Add(bundle);
    item->queued = true;
    if (!sync) {
      // Nothing is loaded yet, so a load that fails to start later shows up as the item's error
      // and not as a null result.
      waitLoadQueue.push_back(item);
    } else if (!StartLoad(item, true)) {
      // Takes back the entry that Add just made, so that a later request tries again instead of
      // finding the failed item.
      assetBundles.erase(bundle);
      return nullptr;
    }
    return item;
  };
  const auto missing = [](const std::string& dependency) {
    logger.LogError("Missing dependency bundle {0}.", dependency);
  };
  return Request(name, start, missing);
}

// If A depends on B and C, and B on C, the order is A, B, C: B links to C when C starts, and A
// links to C when its own list reaches it.
AssetBundleManager::Item AssetBundleManager::Request(const std::string& name,
                                                     FunctionRef<Item(const std::string&)> start,
                                                     FunctionRef<void(const std::string&)> missing) {
  const Item root = start(name);
  if (!root) return nullptr;
  // Depth first through the manifest, each bundle once: a bundle goes into the table before what it depends on, and
  // what a bundle that could not start depends on is held by the bundle that asked for it. An item of the table from
  // before is held as it stands.
  struct Step {
    Item holder;
    std::vector<std::string> dependencies;
    size_t next = 0;
  };
  std::unordered_set<std::string> seen{name};
  std::vector<Step> steps;
  steps.push_back({root, manifest->DirectDependencies(name)});
  while (!steps.empty()) {
    // This refers into the stack, which the push at the end of the loop may reallocate, so it must
    // not be used after that.
    Step& step = steps.back();
    if (step.next == step.dependencies.size()) {
      steps.pop_back();
      continue;
    }
    const std::string& dependency = step.dependencies[step.next++];
    const Item holder = step.holder;
    // The root is in seen from the start, so a cycle in the manifest ends here. The lookup is
    // repeated below because a bundle seen before may have failed to start and have no item.
    if (!seen.insert(dependency).second || Find(dependency)) {
      if (const Item known = Find(dependency)) holder->LinkTo(known);
      continue;
    }
    const Item item = start(dependency);
    if (item) {
      holder->LinkTo(item);
    } else {
      missing(dependency);
    }
    steps.push_back({item ? item : holder, manifest->DirectDependencies(dependency)});
  }
  // Only the root is retained for the caller; dependencies are held through links. The new links
  // may balance items released too often, hence the settling after them.
  root->Retain();
  SettleOwed();
  return root;
}

AssetBundleManager::Item AssetBundleManager::LoadAssetBundleSyncIntenal(const std::string& name) {
  if (const Item known = Find(name)) {
    known->Retain();
    return known;
  }
  const auto start = [&](const std::string& bundle) -> Item {
    const Hash128 hash = ListedHash(bundle);
    // Loads before Add, so a bundle that the device lacks leaves no entry behind. Request gets an
    // empty callback for missing dependencies and goes on without them.
    const Ref<AssetBundle> loaded = hash.IsValid() ? loader.LoadLocalSync(bundle, hash) : nullptr;
    if (!loaded) return nullptr;
    const Item item = Add(bundle);
    item->bundle = loaded;
    return item;
  };
  return Request(name, start, [](const std::string&) {});
}

Ref<AssetBundle> AssetBundleManager::LoadAssetBundleSync(const std::string& name) {
  const Item item = LoadAssetBundleSyncIntenal(name);
  return item ? item->bundle : nullptr;
}

void AssetBundleManager::AddManifestItem(const std::string& name, AssetBundleLoader::BundleWait wait) {
  // Goes straight to the loading list, because QueueLoad starts nothing until a manifest is
  // installed. Add replaces an earlier item of the same name.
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

// A failed item is returned at once, so callers must look at its error. Null means unknown or
// still pending.
AssetBundleManager::Item AssetBundleManager::GetAssetBundle(const std::string& name) const {
  const Item item = Find(name);
  if (!item || !item->error.empty()) return item;
  if (!item->bundle) return nullptr;
  bool pending = false;
  item->Visit([&](const AssetBundleItem& dependency) {
    if (!dependency.error.empty()) {
      // Copied onto the item, so later calls return at the first check without visiting the
      // dependencies.
      item->error = dependency.error;
      return true;
    }
    pending = dependency.IsPending();
    return pending;
  });
  return pending ? nullptr : item;
}

bool AssetBundleManager::HasLoadingBundles() const {
  // Queued items are not counted, nor are finished ones that Update has yet to take out.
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
  if (item && item->bundle) {
    item->Release();
    // More references were given back than taken, so the item is remembered until SettleOwed finds
    // its count right or the item gone.
    if (item->refcount < 0) owing.push_back(item);
  }
  return item != nullptr;
}

void AssetBundleManager::RemoveWhere(FunctionRef<bool(AssetBundleItem&)> remove) {
  // Unloading destroys objects, whose callbacks may use the table.
  for (const Item& item : assetBundles.Values()) {
    const bool removed = remove(*item);
    if (removed) SettleOwed();
    // A callback may have removed the entry or put a new item under the name, and a new item must
    // stay.
    const Item* listed = removed ? assetBundles.Find(item->bundleName) : nullptr;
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
  // Holds the item through Destroy. The entry goes first, so callbacks no longer find it.
  const Item item = *listed;
  assetBundles.erase(name);
  item->Destroy(unloadAllLoadedObjects);
  SettleOwed();
}

void AssetBundleManager::SettleOwed() {
  // The links are weak, so a debt does not keep an item alive.
  std::erase_if(owing, [](const std::weak_ptr<AssetBundleItem>& link) {
    const Item item = link.lock();
    return !item || !item->Settle();
  });
}

void AssetBundleManager::UnloadAll() {
  for (const std::string& name : assetBundles.Keys()) DestroyAsseBundle(name, false);
  loadingAssetBundles.clear();
  waitLoadQueue.clear();
}

void AssetBundleManager::Update() {
  // Finished loads leave first, so QueueLoad can fill their places in the same call.
  std::erase_if(loadingAssetBundles, [](const Item& item) { return item->CheckLoading(); });

  const double now = Time::PreciseGameTime();
  const auto isIdle = [](const auto& entry) { return entry.second->IsUnused() || entry.second->IsVoid(); };
  if (now - lastCheckSweepTime >= sweepInterval) {
    lastCheckSweepTime = now;
    int unloadedCountInTime = 0;
    const auto sweepChecker = [&](AssetBundleItem& item) {
      if (item.IsVoid()) {
        item.Abandon();
        return true;
      }
      // Sweep is not called once the limit is reached. The increment is always above zero and only
      // counts the items that Sweep gave up.
      return (unloadedCountInTime < unloadsPerSweep && item.Sweep() && ++unloadedCountInTime > 0);
    };
    if (std::ranges::any_of(assetBundles, isIdle)) RemoveWhere(sweepChecker);
  }
  QueueLoad();
}

void AssetBundleManager::QueueLoad() {
  // With a limit of 5, 23 waiting and 4 loading, 5 + 2 - 4 gives room for 3. Over the limit it is
  // negative and nothing starts.
  auto room = int64_t{maxLoadingCount} + std::ssize(waitLoadQueue) / 10 - std::ssize(loadingAssetBundles);
  for (; room > 0 && manifest && !waitLoadQueue.empty(); --room) {
    const Item item = std::move(waitLoadQueue.front());
    waitLoadQueue.pop_front();
    // An item no longer marked as queued is dropped, yet uses up one place of this call.
    if (item->queued) StartLoad(item, false);
  }
}

}  // namespace Halcyra
