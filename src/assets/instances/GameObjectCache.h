#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/identity/AssetID.h"
#include "engine/object/GameObject.h"

namespace Halcyra {

class InstantiateQueue;
class PoolStrategy;

/// One template of the instance pool, with its parked instances.
class GameObjectCache : public std::enable_shared_from_this<GameObjectCache> {
 public:
  using Instance = Vell::Ref<Vell::GameObject>;
  /// The instances that are out, each with the cache that it came from.
  using Lookup = std::unordered_map<Instance, std::shared_ptr<GameObjectCache>>;

  /// What holds for a template without a `PoolStrategy`.
  struct Defaults {
    float releaseAfterFree = 30;  ///< Seconds of real time.
    int instancePoolCount = 16;
  };

  GameObjectCache(std::weak_ptr<Lookup> lookup, Defaults defaults) : defaults(defaults), lookup(std::move(lookup)) {}

  /// Takes a template that stays the caller's.
  void SetPrefab(const Vell::Ref<Vell::GameObject>& value);
  void LoadPrefab(const AssetID& assetID);
  /// Forgets the template, and gives it back if it was loaded here.
  void ClearPrefab();

  bool HasPrefab() const { return static_cast<bool>(prefab); }
  bool IsLoading() const { return loading; }
  /// Empty unless the template failed to load.
  const std::string& Error() const { return error; }
  int CacheCount() const { return static_cast<int>(instances.size()); }
  /// Instances that are out or asked of a queue.
  int SpawnCount() const { return spawnCount; }
  /// Whether nothing is loading, waiting, parked or out.
  bool IsIdle() const { return !loading && waiterCount == 0 && instances.empty() && spawnCount == 0; }

  Instance Spawn(Vell::Transform* parent);
  /// A parked instance comes at once, and stays under the pool's inactive root until the caller parents it.
  void Spawn(InstantiateQueue& queue, int priority, Vell::Callback<void(Instance)> callback);
  /// Parks the instance, or destroys it when asked to or when enough are parked.
  void PutBack(const Instance& instance, bool destroy);

  /// Destroys the parked instances whose delay has passed.
  void SweepCache();
  /// Destroys all parked instances.
  void ClearCache();

  Defaults defaults;

 private:
  friend class WaitSpawnGameObject;

  struct CacheItem {
    Instance cacheObject;
    float lastFreeTime;
  };

  Instance TakeParked();
  void ResetPlacement(const Instance& instance) const;
  void Record(const Instance& instance);
  void ReportDestroyed() const;

  std::weak_ptr<Lookup> lookup;
  Vell::Ref<Vell::GameObject> prefab;
  std::string prefabName;
  Vell::Ref<PoolStrategy> poolStrategy;
  std::vector<CacheItem> instances;  ///< In the order freed.
  std::string error;
  int spawnCount = 0;
  int waiterCount = 0;  ///< Waiting objects that have yet to take their result.
  bool loading = false;
  bool isFromAsset = false;
};

}  // namespace Halcyra
