#pragma once

#include <deque>

#include "assets/pools/AssetCache.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"

namespace Halcyra {

class Logger;

/// Shares loaded assets of one kind by reference count, and gives each back to its bundle once it has been unused for
/// a while. Pools.h has the six pools.
class AssetPool : public std::enable_shared_from_this<AssetPool> {
 public:
  AssetPool(const AssetPool&) = delete;
  AssetPool& operator=(const AssetPool&) = delete;
  virtual ~AssetPool() = default;

  /// Seconds that an unused asset stays. Setting it also reaches the assets that are there.
  float DefaultReleaseAfterFree() const { return defaultReleaseAfterFree; }
  void SetDefaultReleaseAfterFree(float seconds);
  /// How many queued loads may be in flight, plus one for every five that wait.
  void SetMaxLoadingCount(int value) { maxLoadingCount = value; }

  /// Unloads every unused asset now.
  void ClearAllUnused();
  /// Forgets every asset without giving any back; their holders may go on using them.
  void Clear();

  /// How many assets are loading, loaded or failed.
  int Count() const { return static_cast<int>(caches.size()); }
  /// The entry that a load of that identity would join, or null.
  const AssetCache* Find(const AssetID& assetID) const;
  /// The references held on an asset; 0 when this pool did not load it.
  int ReferenceCount(const Vell::AnyRef& asset) const;

 protected:
  using Completion = Vell::Callback<void(Vell::Ref<Vell::Object>)>;

  explicit AssetPool(const AssetKind& kind);

  void LoadAsset(const AssetID& assetID, Completion complete, bool isSync);
  /// Takes a reference on the identity's entry, starting its load when there is none.
  std::shared_ptr<AssetCache> Join(const AssetID& assetID, bool isSync);
  void FreeAsset(const Vell::AnyRef& asset, bool destroy);
  bool RetainAsset(const Vell::AnyRef& asset);

  const Logger& logger;

 private:
  struct LoadItem {
    AssetID assetId;
    Completion complete;
  };

  AssetID KeyOf(const AssetID& assetID) const;
  void StartLoad(LoadItem item, bool isSync, std::shared_ptr<int> inFlight = nullptr);
  void Update();
  void PumpQueue();
  void Sweep(int maxUnloads, bool onlyWhenDue);

  const AssetKind& kind;
  Vell::OrderedMap<AssetID, std::shared_ptr<AssetCache>, AssetIDComparer> caches;
  std::shared_ptr<AssetCache::Lookup> lookup = std::make_shared<AssetCache::Lookup>();
  std::deque<LoadItem> loadQueue;
  std::shared_ptr<int> loadingCount = std::make_shared<int>(0);  ///< Shared, because a load may outlive the pool.
  int maxLoadingCount;
  float defaultReleaseAfterFree;
  float lastCheckSweepTime = 0;
  Vell::Subscription frameListener;
};

}  // namespace Halcyra
