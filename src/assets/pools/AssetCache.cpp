/*
 * Loads one asset from its bundle, counts its users and gives it back. `LoadObject` starts a
 * coroutine that ends with either `cachedObject` or `error` set, and a success also enters the
 * asset in the lookup that the pool shares. `Retain` and `Release` keep the count and the time of
 * the last release, while the pool decides when to call `Unload`. `WaitLoadCache` polls the entry
 * until it has an outcome.
 */
#include "assets/pools/AssetCache.h"

#include "assets/instances/PoolStrategy.h"
#include "assets/loading/AssetManager.h"
#include "assets/pools/AssetKind.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/bundles/Resources.h"
#include "engine/object/GameObject.h"

namespace Halcyra {

using namespace Vell;

AssetCache::AssetCache(const AssetKind& kind, AssetID assetID, std::weak_ptr<Lookup> lookup,
                       float defaultReleaseAfterFree)
    : kind(kind),
      assetID(std::move(assetID)),
      lookup(std::move(lookup)),
      defaultReleaseAfterFree(defaultReleaseAfterFree) {}

void AssetCache::LoadObject(bool isSync) { Scheduler::RunCoroutine(LoadObjectImpl(shared_from_this(), isSync)); }

// `self` lives in the coroutine's frame, so an entry that the pool forgets in mid-load still
// finishes.
Task AssetCache::LoadObjectImpl(std::shared_ptr<AssetCache> self, bool isSync) {
  const Type& type = self->kind.unloadsByItself ? TypeOf<Object>() : self->kind.type;
  std::shared_ptr<WaitLoadObject> load;
  try {
    load = isSync ? AssetManager::LoadObjectSync(self->assetID, type) : AssetManager::LoadObject(self->assetID, type);
  } catch (const std::exception& exception) {
    self->error = exception.what();
    co_return;
  }
  co_await Wait::For(load);

  // An object that the bundle lacks gets the kind's own text.
  if (!load->AssetMissing()) self->error = load->Error();
  if (self->error.empty()) self->Accept(load->GetObject());
  // A failed entry is dropped without an unload, so its reference on the bundle goes back here.
  if (!self->error.empty()) AssetManager::UnloadAsseBundle(self->assetID.BundleName());
}

void AssetCache::Accept(const Ref<Object>& object) {
  if (!object || !object->GetType().IsA(kind.type)) {
    error = fmt::format(fmt::runtime(kind.notOfType), assetID.ToString());
    return;
  }
  cachedObject = object;
  if (const Ref<GameObject> prefab = object.As<GameObject>()) poolStrategy = prefab->GetComponent<PoolStrategy>();

  // Nothing is entered once the pool has gone and taken the lookup with it.
  const std::shared_ptr<Lookup> loaded = lookup.lock();
  if (loaded && !loaded->insert_or_assign(object.Id(), shared_from_this()).second) {
    LogSystem::GetLogger(fmt::format("{}Cache", kind.name)).LogWarning(kind.loadedTwice, assetID.ToString());
  }
}

void AssetCache::Unload() {
  // `IsSet` also holds for a destroyed object, so a lost entry still leaves the lookup and returns
  // its bundle. An entry that is loading or has failed stops here.
  if (!cachedObject.IsSet()) return;
  if (const std::shared_ptr<Lookup> loaded = lookup.lock()) loaded->erase(cachedObject.Id());
  if (kind.unloadsByItself) Resources::UnloadAsset(cachedObject);
  AssetManager::UnloadAsseBundle(assetID.BundleName());
}

void AssetCache::Release() {
  --referenceCount;
  // Every release restarts the delay: with 30 seconds, an asset last freed at 100 is due after
  // 130.
  lastFreeTime = Now();
  if (referenceCount < 0 && kind.throttle) {
    Log::Error(fmt::format(fmt::runtime(kind.throttle->negativeCount), assetID.ToString(), referenceCount));
  }
}

float AssetCache::ReleaseAfterFree() const {
  return poolStrategy ? poolStrategy->PrefabReleaseAfterFree() : defaultReleaseAfterFree;
}

float AssetCache::Now() const { return kind.throttle ? Time::GameTime() : Time::RealTime(); }

bool WaitLoadCache::KeepWaiting() {
  // The results are copied here, so `Error` and `GetObject` tell nothing until this has run.
  error = cache->IsLost() ? fmt::format("The asset {} was destroyed while it loaded.", cache->GetAssetID().ToString())
                          : cache->Error();
  loadedObject = cache->GetObject();
  return error.empty() && !loadedObject;
}

}  // namespace Halcyra
