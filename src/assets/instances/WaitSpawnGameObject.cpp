/*
 * Follows one asset spawn from the loading of its template to the handover of the instance.
 * Without a queue the wait ends once the template is there, and Instance creates the object; with
 * a queue, KeepWaiting places the request and waits for the answer.
 */
#include "assets/instances/WaitSpawnGameObject.h"

#include "assets/instances/GameObjectPool.h"
#include "core/scheduler/Scheduler.h"

namespace Halcyra {

using namespace Vell;

namespace {

void FreeUnwanted(const Ref<GameObject>& instance) {
  if (instance) GameObjectPool::Instance().Free(instance);
}

}  // namespace

WaitSpawnGameObject::WaitSpawnGameObject(std::shared_ptr<GameObjectCache> cache,
                                         std::shared_ptr<InstantiateQueue> instantiateQueue, int instantiatePriority)
    : cache(std::move(cache)), instantiateQueue(std::move(instantiateQueue)), instantiatePriority(instantiatePriority) {
  // Keeps the cache from being idle, and so its template from being released, until Instance or
  // the destructor lowers the count, whichever comes first.
  ++this->cache->waiterCount;
}

WaitSpawnGameObject::~WaitSpawnGameObject() {
  if (taken) return;
  --cache->waiterCount;
  // Later, because freeing runs the instance's callbacks, and this may be the middle of any destruction.
  if (instance) Scheduler::Delay([unwanted = instance] { FreeUnwanted(unwanted); });
}

bool WaitSpawnGameObject::KeepWaiting() {
  if (taken || served) return false;
  if (cache->IsLoading()) return true;
  if (!cache->HasPrefab()) {
    error = cache->Error().empty() ? "The template was destroyed before it was spawned." : cache->Error();
    return false;
  }
  if (!instantiateQueue) return false;
  if (!std::exchange(instantiating, true)) RequestInstance();
  // The queue may answer inside RequestInstance, in which case the wait ends in this same poll.
  return !served;
}

void WaitSpawnGameObject::RequestInstance() {
  // Held weakly, so a queued request does not keep a dropped waiting object alive; its instance
  // goes back to the pool instead.
  cache->Spawn(*instantiateQueue, instantiatePriority, [weak = weak_from_this()](const Ref<GameObject>& spawned) {
    const std::shared_ptr<WaitSpawnGameObject> self = weak.lock();
    if (!self) return FreeUnwanted(spawned);
    self->instance = spawned;
    self->served = true;
    if (!spawned) self->error = "The template was destroyed before it was spawned.";
  });
}

Ref<GameObject> WaitSpawnGameObject::Instance() {
  if (taken || !(instantiateQueue ? served : cache->HasPrefab())) return instance;
  taken = true;
  --cache->waiterCount;
  if (!instantiateQueue) instance = cache->Spawn(nullptr);
  return instance;
}

}  // namespace Halcyra
