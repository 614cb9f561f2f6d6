#pragma once

#include "assets/instances/GameObjectCache.h"
#include "assets/instances/WaitSpawnGameObject.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"

namespace Halcyra {

/// Keeps freed instances of templates for reuse, the most recently freed first, until their delay has passed.
class GameObjectPool : public Vell::Singleton<GameObjectPool> {
 public:
  /// Gets the instance, or null after a failure. Free the instance also when its receiver has gone meanwhile.
  using Spawned = Vell::Callback<void(Vell::Ref<Vell::GameObject>)>;
  using Queue = std::shared_ptr<InstantiateQueue>;

  GameObjectPool();

  /// An instance of a template that the caller holds, at the template's local placement.
  Vell::Ref<Vell::GameObject> Spawn(const Vell::Ref<Vell::GameObject>& prefab, Vell::Transform* parent = nullptr);
  /// The same by one of the template's components. Null, with a logged error, when the instance lacks it.
  template <std::derived_from<Vell::Component> T>
  Vell::Ref<T> Spawn(const Vell::Ref<T>& component, Vell::Transform* parent = nullptr) {
    return static_cast<T*>(SpawnComponent(component->GetGameObject(), Vell::TypeOf<T>(), parent));
  }

  /// An instance of a template that the pool loads. The callback never comes within the call.
  std::shared_ptr<WaitSpawnGameObject> SpawnAsset(const AssetID& assetID);
  void SpawnAsset(const AssetID& assetID, Spawned complete);
  /// The same within a queue's budget. A reused instance stays under the pool's inactive root until it is parented.
  std::shared_ptr<WaitSpawnGameObject> SpawnAssetWithQueue(const AssetID& assetID, Queue queue, int priority);
  void SpawnAssetWithQueue(const AssetID& assetID, Queue queue, int priority, Spawned complete);

  /// Parks an instance, or with `destroy` ends it. One that is not out of this pool is destroyed, with a warning.
  void Free(Vell::Ref<Vell::GameObject> instance, bool destroy = false);

  /// Seconds of real time that an instance stays parked. The setters also reach the templates that are there.
  float DefaultReleaseAfterFree() const { return defaults.releaseAfterFree; }
  void SetDefaultReleaseAfterFree(float seconds);
  void SetDefaultReleaseAfterFree(const AssetID& assetID, int seconds);
  /// The most instances of one template that stay parked.
  int DefaultInstancePoolCount() const { return defaults.instancePoolCount; }
  void SetDefaultInstancePoolCount(int count);

  /// Destroys all parked instances, and lets go of the templates that nobody uses.
  void ClearAllUnused();
  /// Destroys all parked instances, and forgets everything else without giving it back.
  void Clear();

  /// How many templates it knows.
  int Count() const { return static_cast<int>(assetCaches.size() + objectCaches.size()); }
  /// How many instances are out.
  int SpawnCount() const { return static_cast<int>(lookup->size()); }

 private:
  using Cache = std::shared_ptr<GameObjectCache>;

  Vell::Component* SpawnComponent(Vell::GameObject& prefab, const Vell::Type& type, Vell::Transform* parent);
  void ForEachCache(Vell::FunctionRef<void(GameObjectCache&)> visit) const;
  void SweepCache();
  void ForgetDestroyedInstances();
  void RemoveIdleCaches();

  Vell::OrderedMap<AssetID, Cache, AssetIDComparer> assetCaches;
  Vell::OrderedMap<Vell::Ref<Vell::GameObject>, Cache> objectCaches;
  std::shared_ptr<GameObjectCache::Lookup> lookup = std::make_shared<GameObjectCache::Lookup>();
  GameObjectCache::Defaults defaults;
  Vell::Ref<Vell::GameObject> root;
  float lastCensusTime = 0;
  Vell::Subscription frameListener;
};

}  // namespace Halcyra
