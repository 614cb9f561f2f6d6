#pragma once

#include <deque>

#include "assets/bundles/AssetBundleItem.h"
#include "engine/bundles/AssetBundleManifest.h"

namespace Halcyra {

/// The table of bundles in use. It counts references, loads each bundle with its dependencies, a few a frame, and
/// unloads it a while after the last reference is given back. A failed bundle stays failed while it is in the table.
class AssetBundleManager {
 public:
  using Item = std::shared_ptr<AssetBundleItem>;

  explicit AssetBundleManager(AssetBundleLoader& loader) : loader(loader) {}

  /// Takes a reference, and the first time starts the load. Null, with a logged error, when it cannot start; that
  /// error is then `StartFailure()`.
  Item LoadAssetBundleInternal(const std::string& name, bool sync);
  /// Why the last load that could not start did not.
  const std::string& StartFailure() const { return startFailure; }
  /// The same, answering whether the load could start.
  bool LoadAssetBundle(const std::string& name, bool sync) { return LoadAssetBundleInternal(name, sync) != nullptr; }
  /// Takes a reference and loads at once, from the device only. Empty while an earlier request is still loading it.
  Vell::Ref<Vell::AssetBundle> LoadAssetBundleSync(const std::string& name);
  /// False when the device has no such manifest bundle.
  bool LoadLocalManifest(const std::string& name);
  void LoadRemoteManifest(const std::string& name);

  /// Whether the bundle is queued, loading, loaded or failed.
  bool IsInUse(const std::string& name) const { return Find(name) != nullptr; }
  /// The item, once it and its dependencies are loaded or one of them has failed.
  Item GetAssetBundle(const std::string& name) const;
  bool HasLoadingBundles() const;
  int Count() const { return static_cast<int>(assetBundles.size()); }
  /// The bundles whose load has been started and not yet taken in.
  int LoadingCount() const { return static_cast<int>(loadingAssetBundles.size()); }
  /// The bundle and its dependencies, as far as the device lacks them.
  std::vector<std::string> GetBundlesWithoutCached(const std::string& name) const;

  /// Gives a reference back, if the bundle is loaded. False when it is not in the table.
  bool UnloadAsseBundle(const std::string& name);
  void UnloadAllUnusedAssetBundle();
  /// Whatever its count.
  void DestroyAsseBundle(const std::string& name, bool unloadAllLoadedObjects);
  /// Empties the table, and keeps the objects that were loaded.
  void UnloadAll();
  /// Deletes the cached file of a bundle without a hash, such as a manifest bundle that holds no manifest.
  void DeleteCache(const std::string& name) { loader.DeleteCache(name); }

  void Update();

  /// The installed manifest; throws when there is none.
  const Vell::AssetBundleManifest& RequireManifest() const;

  Vell::Ref<Vell::AssetBundleManifest> manifest;
  std::vector<std::string> activeVariants;  ///< Only kept for the scripts.
  int maxLoadingCount = 5;                  ///< Loads at a time; a long queue adds one for every ten.
  void SetMaxLoadingCount(int count) { maxLoadingCount = count; }

 private:
  Item Find(const std::string& name) const;
  Item Add(const std::string& name);
  Item LoadAssetBundleSyncIntenal(const std::string& name);
  /// Takes a reference on a bundle that is not in the table, starting it and, the first time each, what it depends on.
  Item Request(const std::string& name, Vell::FunctionRef<Item(const std::string&)> start,
               Vell::FunctionRef<void(const std::string&)> missing);
  /// Keeps the counts of the bundles released beyond their own references right, once holders came or went.
  void SettleOwed();
  void AddManifestItem(const std::string& name, AssetBundleLoader::BundleWait wait);
  /// Zero, with a logged error, for a bundle that the manifest lacks.
  Vell::Hash128 ListedHash(const std::string& name) const;
  /// Sets the item's error, and logs it, when the load cannot start.
  bool StartLoad(const Item& item, bool sync);
  void RemoveWhere(Vell::FunctionRef<bool(AssetBundleItem&)> remove);
  void QueueLoad();

  AssetBundleLoader& loader;
  mutable std::string startFailure;
  Vell::OrderedMap<std::string, Item> assetBundles;
  std::vector<Item> loadingAssetBundles;
  std::deque<Item> waitLoadQueue;
  std::vector<std::weak_ptr<AssetBundleItem>> owing;  ///< Released beyond their own references.
  double lastCheckSweepTime = 0;
};

}  // namespace Halcyra
