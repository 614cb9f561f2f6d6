/*
 * Spawns an effect from the pool for an animation event, places it and returns it to the pool when
 * it finishes. OnEventTriggered picks the transforms and starts the coroutine SpawnAndPlay, which
 * waits for the pool, checks that everything still exists, then calls Place and Start. The list of
 * playing effects links the two ends: Start adds an instance, its finish callback removes it, and
 * StopEffects walks it. Coroutine and callbacks hold the row weakly, so either can outlast it and
 * still give the instance back.
 */
#include "actors/triggers/ActorTriggerEffect.h"

#include <algorithm>

#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/effects/EffectControl.h"
#include "assets/instances/GameObjectPool.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

const Logger& Log() { return LogSystem::GetLogger("ActorTriggerEffect"); }

// Asks for the existing pool rather than Instance(), so an effect that finishes after the pool has
// gone does not bring up a new one. A null instance is accepted, which lets the failure paths call
// this without a check.
void FreeToPool(const Ref<GameObject>& instance) {
  GameObjectPool* pool = GameObjectPool::Existing();
  if (pool && instance) pool->Free(instance);
}

}  // namespace

void ActorTriggerEffect::Init(ActorTriggers& owner, AnimatorEventDispatcher& dispatcher, const IActorTarget& provider) {
  ActorTriggerBase::Init(owner, dispatcher, provider);
  // The listener captures a weak pointer, so the subscription does not keep the row alive.
  // shared_from_this requires that a shared_ptr already owns the row.
  const std::weak_ptr<ActorTriggerEffect> weak = std::static_pointer_cast<ActorTriggerEffect>(shared_from_this());
  stopHandle = dispatcher.ListenEvent(stopEvent, [weak](const std::string&, const AnimatorStateInfo&) {
    if (const std::shared_ptr<ActorTriggerEffect> row = weak.lock()) row->StopEffects();
  });
}

void ActorTriggerEffect::Destroy() {
  ActorTriggerBase::Destroy();
  // The member is emptied before Dispose runs, so a second Destroy finds no handle to dispose of.
  if (const std::shared_ptr<SignalHandle> handle = std::exchange(stopHandle, nullptr)) handle->Dispose();
}

void ActorTriggerEffect::StopEffects() {
  // A copy: stopping may finish an instance at once, which takes it off the list.
  const std::vector<Ref<EffectControl>> playing = effects;
  for (const Ref<EffectControl>& effect : playing) {
    if (EffectControl* alive = effect.Get()) alive->Stop();
  }
}

void ActorTriggerEffect::OnEventTriggered(Transform* source, Transform* target, const AnimatorStateInfo& state) {
  if (effectAsset.IsEmpty()) {
    Log().LogWarning("Missing effect trigger's prefab.");
    return;
  }
  Transform* node = referenceNode.Get();
  // The reference is where the effect goes, the deliverer is where it comes from. With
  // playAtTarget and a node set, they are the target and the node; without a node, the target and
  // the actor. Without playAtTarget both are the same transform.
  Transform* reference = playAtTarget ? target : node ? node : source;
  Transform* deliverer = node ? node : source;
  if (!reference || !deliverer || !source) return;
  const std::weak_ptr<ActorTriggerEffect> row = std::static_pointer_cast<ActorTriggerEffect>(shared_from_this());
  Scheduler::RunCoroutine(SpawnAndPlay(row, effectAsset, source, reference, deliverer, state.speedMultiplier));
}

// Static, with its parameters taken by value, because the coroutine outlives the event: the asset
// stays the one of the event even if SetEffectAsset is called meanwhile, and the Refs can be
// tested again after the wait.
Task ActorTriggerEffect::SpawnAndPlay(std::weak_ptr<ActorTriggerEffect> row, AssetID asset, Ref<Transform> source,
                                      Ref<Transform> reference, Ref<Transform> deliverer, float speed) {
  const std::shared_ptr<WaitSpawnGameObject> spawn = GameObjectPool::Instance().SpawnAsset(asset);
  co_await Wait::For(spawn);
  const Ref<GameObject> instance = spawn->Instance();
  if (!spawn->Error().empty()) {
    Log().LogWarning("Load prefab {0} failed: {1}.", asset.ToString(), spawn->Error());
    // A failed spawn may still carry an instance, so it is handed back here too.
    FreeToPool(instance);
    co_return;
  }
  GameObject* spawned = instance.Get();
  if (!spawned) {
    Log().LogWarning("The prefab {0} get instance from pool failed.", asset.ToString());
    co_return;
  }
  // The actor, its place or the row may have gone while the pool worked: nothing is left to play it for.
  const std::shared_ptr<ActorTriggerEffect> owner = row.lock();
  Transform* from = source.Get();
  Transform* place = reference.Get();
  const Transform* by = deliverer.Get();
  if (!owner || !from || !place || !by) {
    FreeToPool(instance);
    co_return;
  }
  GameObjectExtensions::SetLayerRecursively(*spawned, from->GetGameObject().Layer());
  EffectControl* effect = spawned->GetComponent<EffectControl>();
  if (!effect) {
    Log().LogWarning("The prefab {0} does not has EffectControl.", asset.ToString());
    FreeToPool(instance);
    co_return;
  }
  // Placed before it is started, so the effect never plays at the spot where the pool left it.
  owner->Place(spawned->GetTransform(), *place, *by);
  owner->Start(*effect, speed);
}

void ActorTriggerEffect::Place(Transform& instance, Transform& reference, const Transform& deliverer) const {
  if (!isAttach) {
    instance.SetPositionAndRotation(reference.Position(), reference.Rotation());
    instance.SetLocalScale(reference.LossyScale());
    return;
  }
  instance.SetParent(&reference, true);
  if (isRotation) {
    Vector3 facing = reference.Position() - deliverer.Position();
    // Dropping the height keeps the effect upright: from a deliverer at (0, 0, 0) to a reference
    // at (3, 2, 4) the facing becomes (3, 0, 4).
    facing.y = 0;
    instance.SetPositionAndRotation(reference.Position(), Quaternion::LookRotation(facing));
  } else {
    instance.SetLocalPosition(Vector3::Zero);
    instance.SetLocalRotation(Quaternion::Identity);
  }
  instance.SetLocalScale(reference.LocalScale());
}

void ActorTriggerEffect::Start(EffectControl& effect, float speed) {
  const Ref<EffectControl> instance = &effect;
  effects.push_back(instance);
  effect.Reset();
  const std::weak_ptr<ActorTriggerEffect> row = std::static_pointer_cast<ActorTriggerEffect>(shared_from_this());
  const Ref<GameObject> object = &effect.GetGameObject();
  // Registered before Play, so that even an effect that ends at once leaves the list and returns
  // to the pool. The pool gets the object back whether or not the row still exists; only the list
  // entry depends on it.
  effect.WaitFinsh([row, instance, object] {
    if (const std::shared_ptr<ActorTriggerEffect> owner = row.lock()) std::erase(owner->effects, instance);
    FreeToPool(object);
  });
  effect.SetPlaybackSpeed(speed);
  effect.Play();
}

void ActorTriggerEffect::Describe(TypeBuilder<ActorTriggerEffect>& type) {
  using Self = ActorTriggerEffect;
  type.Field("effectAsset", &Self::effectAsset)
      .Field("playAtTarget", &Self::playAtTarget)
      .Field("referenceNode", &Self::referenceNode)
      .Field("isAttach", &Self::isAttach)
      .Field("isRotation", &Self::isRotation)
      .Field("useForwardDir", &Self::useForwardDir)
      .Field("stopEvent", &Self::stopEvent)
      .Field("playAtPos", &Self::playAtPos)
      .Property("EffectAsset", &Self::EffectAsset, &Self::SetEffectAsset)
      .Property("PlayerAtTarget", &Self::PlayerAtTarget)
      .Property("ReferenceNode", &Self::ReferenceNode)
      .Property("IsAttach", &Self::IsAttach)
      .Property("IsRotation", &Self::IsRotation)
      .Property("UseForwardDir", &Self::UseForwardDir)
      .Property("StopEvent", &Self::StopEvent)
      .Property("PlayerAtPos", &Self::PlayerAtPos)
      .Property("Effects", &Self::Effects)
      .Method("StopEffects", &Self::StopEffects);
}

}  // namespace Halcyra
