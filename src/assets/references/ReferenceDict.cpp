/*
 * Keeps track of which object uses which sprite or template, and returns the references that have
 * ended. The `Add` functions find or make an object's reference, which the caller then owns. Dying
 * references queue their asset in a `Ledger`, and `Update` passes the queue on to the pools.
 */
#include "assets/references/ReferenceDict.h"

#include <ranges>

#include "assets/pools/Pools.h"
#include "core/collections/WeakDictionary.h"
#include "core/scheduler/Scheduler.h"
#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float gcInterval = 5;  // Seconds of game time.

/// The references to one pool's assets.
template <class Asset, class Pool>
struct Ledger {
  using Reference = AssetReference<Asset, Pool>;

  std::shared_ptr<Reference> Add(const AnyRef& receiver, const Ref<Asset>& asset) {
    std::shared_ptr<Reference> reference = references.TryGetValue(receiver.Id());
    if (!reference) {
      reference = std::make_shared<Reference>();
      references.Add(receiver.Id(), reference);
    }
    // Setting a reference that is still alive frees its former asset and retains the new one; the
    // same asset again changes no count.
    reference->Set(asset);
    return reference;
  }

  void Drain() {
    // The list is swapped out first, so releases queued while the pool works wait for the next
    // update and cannot disturb the loop. An asset listed three times is freed three times, once
    // for each reference.
    const std::vector<Ref<Asset>> assets = std::exchange(released, {});
    for (const Ref<Asset>& asset : std::views::reverse(assets)) {
      if (asset) Pool::Instance().Free(asset);
    }
  }

  WeakDictionary<int, Reference> references;
  std::vector<Ref<Asset>> released;
};

struct Ledgers : Singleton<Ledgers> {
  Ledger<Sprite, SpritePool> sprites;
  Ledger<GameObject, PrefabPool> prefabs;
  float lastGCTime = 0;
  // Subscribed when the singleton is first used.
  Subscription frameListener = Scheduler::AddFrameListener(&ReferenceDict::Update);
};

}  // namespace

std::shared_ptr<SpriteReference> ReferenceDict::AddSpriteReference(const AnyRef& image, const Ref<Sprite>& sprite) {
  return Ledgers::Instance().sprites.Add(image, sprite);
}

std::shared_ptr<PrefabReference> ReferenceDict::AddPrefabReference(const AnyRef& instance,
                                                                   const Ref<GameObject>& prefab) {
  return Ledgers::Instance().prefabs.Add(instance, prefab);
}

void ReferenceDict::ReleaseSprite(const Ref<Sprite>& sprite) { Ledgers::Instance().sprites.released.push_back(sprite); }

void ReferenceDict::ReleasePrefab(const Ref<GameObject>& prefab) {
  Ledgers::Instance().prefabs.released.push_back(prefab);
}

void ReferenceDict::Update() {
  Ledgers& ledgers = Ledgers::Instance();
  ledgers.sprites.Drain();
  ledgers.prefabs.Drain();

  // The queues drain on every call, but this part follows game time: after a run at 8, a call at
  // 12 returns here and one at 13 goes on.
  if (Time::GameTime() - ledgers.lastGCTime < gcInterval) return;
  ledgers.lastGCTime = Time::GameTime();
  ledgers.sprites.references.GC();
  ledgers.prefabs.references.GC();
}

void ReferenceDict::Describe(TypeBuilder<ReferenceDict>& type) { type.Unnamed().Static("Update", &Update); }

}  // namespace Halcyra
