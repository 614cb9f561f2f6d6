/*
 * Hands out instances of one prefab and parks returned ones for reuse. Both Spawn functions take a
 * parked instance first and create one only when none is left; PutBack parks or destroys, and
 * SweepCache destroys what has been parked too long. `spawnCount` covers instances handed out and
 * those still being made, so each path that yields none must lower it again.
 */
#include "assets/instances/GameObjectCache.h"

#include "assets/instances/InstantiateQueue.h"
#include "assets/instances/PoolStrategy.h"
#include "assets/pools/Pools.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"

namespace Halcyra {

using namespace Vell;

// The prefab must not be null. Its name is copied, so that messages can still give it after
// ClearPrefab.
void GameObjectCache::SetPrefab(const Ref<GameObject>& value) {
  prefab = value;
  prefabName = prefab->Name();
  poolStrategy = prefab->GetComponent<PoolStrategy>();
}

void GameObjectCache::LoadPrefab(const AssetID& assetID) {
  // Set before the call, so that a callback running inside Load still leaves it false.
  loading = true;
  PrefabPool::Instance().Load(assetID, [self = shared_from_this(), assetID](const Ref<GameObject>& loaded) {
    self->loading = false;
    self->isFromAsset = static_cast<bool>(loaded);
    if (loaded) {
      self->SetPrefab(loaded);
    } else {
      self->error = fmt::format("This asset: {0} is not a GameObject", assetID.ToString());
    }
  });
}

void GameObjectCache::ClearPrefab() {
  // Only a prefab that came from the pool goes back to it.
  if (isFromAsset && prefab) PrefabPool::Instance().Free(prefab);
  prefab = nullptr;
}

GameObjectCache::Instance GameObjectCache::Spawn(Transform* parent) {
  ++spawnCount;
  // Takes the count back if creating the instance throws.
  ScopeExit uncount = [this] { --spawnCount; };
  Instance instance = TakeParked();
  const bool reused = static_cast<bool>(instance);
  if (!reused) instance = PrefabPool::Instance().Instantiate(prefab);
  // The instance's callbacks run from here on, and may free or destroy it.
  uncount.Dismiss();
  Record(instance);

  if (reused && !parent) instance->MoveToScene(*SceneManager::ActiveScene());
  if (instance) instance->GetTransform().SetParent(parent, false);
  // Comes after the parenting, so the prefab's local pose holds relative to the new parent.
  if (reused) ResetPlacement(instance);
  return instance;
}

void GameObjectCache::Spawn(InstantiateQueue& queue, int priority, Callback<void(Instance)> callback) {
  ++spawnCount;
  // The callback holds the cache alive until the instance arrives. A parked instance is delivered
  // within this call.
  const auto deliver = [self = shared_from_this(), callback = std::move(callback)](const Instance& instance) {
    self->Record(instance);
    callback(instance);
  };
  if (const Instance parked = TakeParked()) {
    ResetPlacement(parked);
    deliver(parked);
  } else {
    queue.Instantiate(prefab, priority, deliver);
  }
}

GameObjectCache::Instance GameObjectCache::TakeParked() {
  // The last one parked is the first reused. Those destroyed meanwhile are logged and skipped.
  while (!instances.empty()) {
    Instance instance = std::move(instances.back().cacheObject);
    instances.pop_back();
    if (instance && !instance->IsDoomed()) {
      instance->SetActive(true);
      return instance;
    }
    ReportDestroyed();
  }
  return nullptr;
}

void GameObjectCache::ResetPlacement(const Instance& instance) const {
  if (!instance || !prefab) return;
  const Transform& original = prefab->GetTransform();
  instance->GetTransform().SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
}

void GameObjectCache::Record(const Instance& instance) {
  const std::shared_ptr<Lookup> spawned = lookup.lock();
  if (instance && spawned) {
    spawned->emplace(instance, shared_from_this());
  } else {
    // No instance, or no lookup to enter it in, so the count raised by Spawn is taken back.
    --spawnCount;
  }
}

void GameObjectCache::PutBack(const Instance& instance, bool destroy) {
  --spawnCount;
  const int limit = poolStrategy ? poolStrategy->InstancePoolCount() : defaults.instancePoolCount;
  // With a limit of 2 and two parked, a third is destroyed. A limit of 0 parks none.
  if (destroy || !instance || !prefab || CacheCount() >= limit) {
    Destroy(instance);
  } else {
    instances.push_back({instance, Time::RealTime()});
  }
}

void GameObjectCache::SweepCache() {
  if (instances.empty()) return;
  const float now = Time::RealTime();
  const float delay = poolStrategy ? poolStrategy->InstanceReleaseAfterFree() : defaults.releaseAfterFree;
  std::erase_if(instances, [&](const CacheItem& item) {
    // Parked at 10 with a delay of 5, an instance stays up to and including 15. Dead entries go at
    // once.
    if (item.cacheObject && now <= item.lastFreeTime + delay) return false;
    if (!item.cacheObject) ReportDestroyed();
    Destroy(item.cacheObject);
    return true;
  });
}

void GameObjectCache::ClearCache() {
  // The list is emptied first, so code that runs during Destroy finds nothing parked.
  for (const CacheItem& item : std::exchange(instances, {})) Destroy(item.cacheObject);
}

void GameObjectCache::ReportDestroyed() const {
  Log::Error("The instance of prefab '{0}'in the pool has been destroy.", prefabName);
}

}  // namespace Halcyra
