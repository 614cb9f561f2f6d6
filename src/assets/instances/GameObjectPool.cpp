/*
 * Hands out instances of templates and takes them back for reuse, with one GameObjectCache per
 * template. Templates that the caller holds are keyed by object and spawn within the call, while
 * assets are keyed by identity and answered through a WaitSpawnGameObject. The caches share one
 * lookup of the instances that are out, by which Free finds the cache to return an instance to. A
 * frame listener sweeps the caches and drops failed and idle ones.
 */
#include "assets/instances/GameObjectPool.h"

#include "core/collections/DictionaryExtensions.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& logger = LogSystem::GetLogger("GameObjectPool");

/// Seconds between two searches for instances that were destroyed instead of freed.
constexpr float censusInterval = 1;

Task Deliver(std::shared_ptr<WaitSpawnGameObject> spawn, GameObjectPool::Spawned complete) {
  co_await Wait::For(spawn);
  // Without a callback Instance is not read, so the waiting object's destructor gives back
  // whatever was spawned.
  if (complete) complete(spawn->Instance());
}

}  // namespace

GameObjectPool::GameObjectPool() : frameListener(Scheduler::AddFrameListener([this] { SweepCache(); })) {
  // Outside play there is no root, and Free then destroys instances instead of parking them.
  if (!Application::IsPlaying()) return;
  root = Create<GameObject>("GameObjectPool");
  root->SetActive(false);
  root->DontDestroyOnLoad();
}

Ref<GameObject> GameObjectPool::Spawn(const Ref<GameObject>& prefab, Transform* parent) {
  if (!Log::Assert(static_cast<bool>(prefab), "The template to spawn is null")) return nullptr;
  Cache& listed = objectCaches[prefab];
  if (!listed) {
    listed = std::make_shared<GameObjectCache>(lookup, defaults);
    listed->SetPrefab(prefab);
  }
  // A copy, because spawning can run code that changes objectCaches, and the reference into the
  // map might not outlive that.
  const Cache cache = listed;
  return cache->Spawn(parent);
}

Component* GameObjectPool::SpawnComponent(GameObject& prefab, const Type& type, Transform* parent) {
  const Ref<GameObject> instance = Spawn(prefab, parent);
  if (Component* component = instance ? instance->GetComponent(type) : nullptr) return component;
  logger.LogError("Can not load prefab with componet: {0}", type.Name());
  if (instance) Free(instance, true);
  return nullptr;
}

std::shared_ptr<WaitSpawnGameObject> GameObjectPool::SpawnAsset(const AssetID& assetID) {
  return SpawnAssetWithQueue(assetID, nullptr, 0);
}

void GameObjectPool::SpawnAsset(const AssetID& assetID, Spawned complete) {
  SpawnAssetWithQueue(assetID, nullptr, 0, std::move(complete));
}

std::shared_ptr<WaitSpawnGameObject> GameObjectPool::SpawnAssetWithQueue(const AssetID& assetID, Queue queue,
                                                                         int priority) {
  Log::Assert(!assetID.IsEmpty(), "The asset to spawn is empty");
  Cache cache = assetCaches[assetID];
  // Neither loading nor failed, yet without a template: it was destroyed from elsewhere. The entry
  // is then replaced by a fresh load, while the old cache lives on through the lookup for its
  // instances that are still out.
  const bool lostItsPrefab = cache && !cache->IsLoading() && cache->Error().empty() && !cache->HasPrefab();
  if (lostItsPrefab) cache->ClearCache();
  if (!cache || lostItsPrefab) {
    cache = assetCaches[assetID] = std::make_shared<GameObjectCache>(lookup, defaults);
    cache->LoadPrefab(assetID);
  }
  return std::make_shared<WaitSpawnGameObject>(cache, std::move(queue), priority);
}

void GameObjectPool::SpawnAssetWithQueue(const AssetID& assetID, Queue queue, int priority, Spawned complete) {
  Scheduler::RunCoroutine(Deliver(SpawnAssetWithQueue(assetID, std::move(queue), priority), std::move(complete)));
}

void GameObjectPool::Free(Ref<GameObject> instance, bool destroy) {
  if (!instance) return logger.LogError("Try to free a null GameObject.");
  if (!root || root->IsDying()) return Destroy(instance);

  // Taken out before any callback can run, so a second Free from within SetActive finds no entry.
  // The extracted node also keeps the cache alive to the end.
  const auto spawned = lookup->extract(instance);
  if (!spawned) {
    logger.LogWarning("Try to free an instance {0} not allocated by this pool.", instance->Name());
    return Destroy(instance);
  }
  if (instance->IsDying()) return spawned.mapped()->PutBack(instance, true);

  instance->SetActive(false);
  // Deactivating runs callbacks that may destroy the instance, hence the tests here and below.
  if (instance) instance->GetTransform().SetParent(&root->GetTransform(), false);
  spawned.mapped()->PutBack(instance, destroy || (instance && instance->IsDoomed()));
}

void GameObjectPool::SetDefaultReleaseAfterFree(float seconds) {
  defaults.releaseAfterFree = seconds;
  ForEachCache([=](GameObjectCache& cache) { cache.defaults.releaseAfterFree = seconds; });
}

void GameObjectPool::SetDefaultReleaseAfterFree(const AssetID& assetID, int seconds) {
  if (const Cache* cache = assetCaches.Find(assetID)) (*cache)->defaults.releaseAfterFree = static_cast<float>(seconds);
}

void GameObjectPool::SetDefaultInstancePoolCount(int count) {
  defaults.instancePoolCount = count;
  ForEachCache([=](GameObjectCache& cache) { cache.defaults.instancePoolCount = count; });
}

void GameObjectPool::ClearAllUnused() {
  // IsIdle needs nothing parked and nothing out, so both clean-ups come before the removal.
  ForgetDestroyedInstances();
  ForEachCache([](GameObjectCache& cache) { cache.ClearCache(); });
  RemoveIdleCaches();
}

void GameObjectPool::Clear() {
  ForEachCache([](GameObjectCache& cache) { cache.ClearCache(); });
  assetCaches.clear();
  objectCaches.clear();
  // An instance that is still out is unknown from here on, so a later Free destroys it with a
  // warning.
  lookup->clear();
}

void GameObjectPool::ForEachCache(FunctionRef<void(GameObjectCache&)> visit) const {
  for (const auto& [assetID, cache] : assetCaches) visit(*cache);
  for (const auto& [prefab, cache] : objectCaches) visit(*cache);
}

void GameObjectPool::SweepCache() {
  // The census walks all instances that are out, so it does not run every frame: after one at 12.4
  // the next waits for the first frame at 13.4 or later.
  if (Time::RealTime() - lastCensusTime >= censusInterval) ForgetDestroyedInstances();
  ForEachCache([](GameObjectCache& cache) { cache.SweepCache(); });
  RemoveIdleCaches();
}

void GameObjectPool::ForgetDestroyedInstances() {
  lastCensusTime = Time::RealTime();
  std::erase_if(*lookup, [](const auto& spawned) {
    const auto& [instance, cache] = spawned;
    if (!instance) cache->PutBack(instance, true);
    return !instance;
  });
}

void GameObjectPool::RemoveIdleCaches() {
  const auto release = [](const auto& /*key*/, const Cache& cache) {
    // Waiting objects share ownership of the cache, so they can still read the error once it has
    // left the map, and the next request loads anew.
    if (!cache->Error().empty()) return true;
    if (!cache->IsIdle()) return false;
    cache->ClearPrefab();
    return true;
  };
  DictionaryExtensions::RemoveAll(assetCaches, release);
  DictionaryExtensions::RemoveAll(objectCaches, release);
}

}  // namespace Halcyra
