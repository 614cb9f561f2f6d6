/*
 * Presents an actor's projectiles, hits and hurts from rows that are looked up by action name, and
 * hands its switches on to the triggers component that OnCreate finds. A Play method picks a row
 * and starts a coroutine, which waits for an instance from the pool, places it, plays it and
 * arranges its return. Objects can go during such a wait, so the coroutines hold Refs and copies
 * of the rows and test the Refs after waking. Progress goes back through callbacks, which are
 * called at once when no row matches, so that the caller is not left waiting.
 */
#include "actors/controller/ActorController.h"

#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

#include "actors/effects/EffectControl.h"
#include "actors/projectiles/Projectile.h"
#include "actors/render/ActorBlinker.h"
#include "actors/triggers/ActorTriggers.h"
#include "assets/instances/GameObjectPool.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/layers/GameLayers.h"
#include "core/scheduler/Scheduler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Game seconds that a projectile takes to "hit" while the triggers' effects are switched off.
constexpr float hiddenProjectileSeconds = 0.5F;

/// The seconds after each hit. An entry that is missing or no number waits nothing, so the hits go on.
std::vector<float> ReadIntervals(const std::string& text) {
  // Every entry keeps its place in the list, so that the index of a hit still finds its own wait:
  // "0.2|x|-1|0.3" gives 0.2, 0, 0 and 0.3. Infinite and NaN values become 0 too, as they would
  // never end a wait.
  std::vector<float> seconds;
  for (const std::string& entry : Strings::Split(text, '|')) {
    const std::optional<float> value = Strings::ParseFloat(entry);
    seconds.push_back(value && std::isfinite(*value) && *value > 0 ? *value : 0);
  }
  return seconds;
}

// A list shorter than the hit count is allowed: with two intervals, hit 2 and those after it wait
// 0 seconds.
float IntervalAt(const std::vector<float>& intervals, int hit) {
  return hit < std::ssize(intervals) ? intervals[hit] : 0;
}

void FreeInstance(const Ref<GameObject>& instance) {
  if (instance) GameObjectPool::Instance().Free(instance);
}

/// A callback that hands the instance back to the pool if it still exists.
Action Freeing(const Ref<GameObject>& instance) {
  return [instance] { FreeInstance(instance); };
}

/// Places an effect at its anchor, as a hurt row says. False, with nothing placed, when the anchor is gone.
bool Place(Transform& effect, const Transform& controller, HurtPositionEnum position, HurtRotationEnum rotation,
           const Ref<Transform>& root, const Ref<Transform>& hurtPoint) {
  // Only HurtPoint selects the hurt point; any other position falls back to the root.
  const Transform* anchor = (position == HurtPositionEnum::HurtPoint ? hurtPoint : root).Get();
  if (!anchor) return false;
  const Vector3 at = anchor->Position();
  if (rotation == HurtRotationEnum::HitDirection) {
    // The effect faces away from the controller, kept level by dropping the height: with the
    // controller at (0, 0, 0) and the anchor at (3, 1.5, 4), it looks along (3, 0, 4).
    Vector3 direction = at - controller.Position();
    direction.y = 0;
    effect.SetPositionAndRotation(at, Quaternion::LookRotation(direction));
  } else {
    effect.SetPositionAndRotation(at, anchor->Rotation());
  }
  return true;
}

/// Resets, places by `place` and plays the effect of a fresh instance, which goes back to the pool when it finishes.
/// An instance that cannot be shown goes back at once.
template <class PlaceFunction>
void PlayPooledEffect(const Ref<GameObject>& instance, PlaceFunction place) {
  // A failed spawn, or one whose owner went, arrives here as null and simply shows nothing.
  if (!instance) return;
  EffectControl* effect = instance->GetComponent<EffectControl>();
  if (!effect) {
    Log::Warning("The effect {} has no EffectControl.", instance->Name());
    FreeInstance(instance);
    return;
  }
  effect->Reset();
  // Placing comes after the reset and before the play, so that the effect does not start at the
  // spot where the pool left it.
  if (!place(instance->GetTransform())) {
    FreeInstance(instance);
    return;
  }
  // Added before Play, so that an effect that finishes during that very call is still handed back.
  effect->FinishEvent.Add(Freeing(instance));
  effect->Play();
}

/// Waits for a spawn and gives the instance, or null after a failure or when `owner` went meanwhile: the instance of
/// a spawn that is dropped unread goes back by itself.
Task Spawn(AssetID asset, Ref<Object> owner, std::shared_ptr<Ref<GameObject>> result,
           std::shared_ptr<std::string> error) {
  // The results go through shared pointers because the coroutine has no return value to give; both
  // sides own the slots, so they last as long as either needs them.
  const std::shared_ptr<WaitSpawnGameObject> spawn = GameObjectPool::Instance().SpawnAsset(asset);
  co_await Wait::For(spawn);
  // Both slots keep their initial values here, so callers that log the error test their controller
  // first, or they would log an empty message.
  if (!owner) co_return;
  *error = spawn->Error();
  *result = spawn->Instance();
}

/// The instance of an asset spawned for `owner`.
struct Spawned {
  Spawned() = default;
  std::shared_ptr<Ref<GameObject>> instance = std::make_shared<Ref<GameObject>>();
  std::shared_ptr<std::string> error = std::make_shared<std::string>();
};

// Stands in for the flight when effects are off, so that the hit still comes after a delay. If the
// controller goes meanwhile, the callback is not called.
Task HiddenProjectile(Ref<ActorController> controller, Action hited) {
  co_await Wait::Seconds(hiddenProjectileSeconds);
  if (controller && hited) hited.Take()();
}

// The start point is fixed by the caller before the spawn, while scale and layer are read after it
// and so match the actor as it is at the launch. A failed spawn or a missing component still
// reports the hit; only the loss of the controller ends the launch without a call.
Task LaunchProjectile(Ref<ActorController> controller, AssetID asset, Vector3 from, Ref<Transform> hurtPoint,
                      Action hited) {
  const Spawned spawned;
  co_await Spawn(asset, controller, spawned.instance, spawned.error);
  if (!controller) co_return;
  const Ref<GameObject> instance = *spawned.instance;
  if (!instance) {
    Log::Error(*spawned.error);
    if (hited) hited.Take()();
    co_return;
  }
  Projectile* projectile = instance->GetComponent<Projectile>();
  if (!projectile) {
    Log::Error("The projectile {} has no Projectile component.", asset.ToString());
    FreeInstance(instance);
    if (hited) hited.Take()();
    co_return;
  }
  const Vector3 scale = controller->GetTransform().LossyScale();
  const int layer = controller->GetGameObject().Layer();
  instance->GetTransform().SetPosition(from);
  instance->GetTransform().SetLocalScale(scale);
  GameObjectExtensions::SetLayerRecursively(*instance, layer);
  const Action hit = [hited]() mutable {
    if (hited) hited.Take()();
  };
  // The target may have gone during the spawn, so the Ref is resolved only now. The projectile
  // gets two callbacks: one reports the hit, the other returns the instance to the pool.
  projectile->Play(scale, hurtPoint.Get(), layer, hit, Freeing(instance));
}

Task HurtEffect(Ref<ActorController> controller, HurtData row, Ref<Transform> root, Ref<Transform> hurtPoint) {
  const Spawned spawned;
  co_await Spawn(row.HurtEffect, controller, spawned.instance, spawned.error);
  if (!controller) co_return;
  // The lambda may capture by reference, since PlayPooledEffect calls it before returning and does
  // not keep it.
  PlayPooledEffect(*spawned.instance, [&](Transform& effect) {
    return Place(effect, controller->GetTransform(), row.HurtPosition, row.HurtRotation, root, hurtPoint);
  });
}

// Lands the hits one after another. Without a hit effect, a count of 3 and "0.2|0.3" give hits at
// about 0, 0.2 and 0.5 seconds; with one, each hit also waits for its spawn. Once the controller
// is gone the remaining hits are dropped.
Task HitSeries(Ref<ActorController> controller, HurtData row, Ref<Transform> root, Ref<Transform> hurtPoint,
               Action perHit) {
  const std::vector<float> intervals = ReadIntervals(row.HitInterval);
  for (int hit = 0; hit < row.HitCount; ++hit) {
    if (!row.HitEffect.IsEmpty()) {
      const Spawned spawned;
      co_await Spawn(row.HitEffect, controller, spawned.instance, spawned.error);
      if (!controller) co_return;
      // A hit whose effect cannot be shown still lands.
      PlayPooledEffect(*spawned.instance, [&](Transform& effect) {
        return Place(effect, controller->GetTransform(), row.HurtPosition, row.HurtRotation, root, hurtPoint);
      });
    }
    // A copy is called, which keeps perHit itself for the hits still to come.
    Action call = perHit;
    call();
    co_await Wait::Seconds(IntervalAt(intervals, hit));
    if (!controller) co_return;
  }
}

// Splits the whole into random shares that add up to about 1: weights of 20, 30 and 50 give 0.2,
// 0.3 and 0.5. PlayHurt only starts it with at least one hit, so the total that divides the
// weights is not zero.
Task HurtShares(Ref<ActorController> controller, int hits, std::string hitInterval,
                ActorController::ShareCallback perHit) {
  std::vector<int> weights(hits);
  for (int& weight : weights) weight = Random::Range(10, 99);
  const float total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
  const std::vector<float> intervals = ReadIntervals(hitInterval);
  for (int hit = 0; hit < hits; ++hit) {
    ActorController::ShareCallback call = perHit;
    call(static_cast<float>(weights[hit]) / total);
    co_await Wait::Seconds(IntervalAt(intervals, hit));
    if (!controller) co_return;
  }
}

Task BeHurtEffect(Ref<ActorController> controller, AssetID asset, Ref<Transform> anchor, bool attach) {
  const Spawned spawned;
  co_await Spawn(asset, controller, spawned.instance, spawned.error);
  // No test of the controller is needed first: if it went during the spawn, the instance is null
  // and nothing is played.
  PlayPooledEffect(*spawned.instance, [&](Transform& effect) {
    if (!anchor) return false;
    // An attached effect becomes a child of the anchor and moves with it; otherwise it takes the
    // anchor's position and rotation once and stays there.
    if (attach) {
      effect.SetParent(anchor.Get(), false);
    } else {
      effect.SetPositionAndRotation(anchor->Position(), anchor->Rotation());
    }
    return true;
  });
}

// Called before any row is looked up, so a missing callback throws before anything has started. It
// takes a bool so that both callback types can use it.
void RequireCallback(bool given) {
  if (!given) throw Error("perHit must not be null");
}

}  // namespace

void ActorController::OnCreate() {
  actorBlinker = GetComponent<ActorBlinker>();
  // The switches below go to the component found here and do nothing when there is none.
  actorTriggers = GetComponent<ActorTriggers>();
  animator = GetComponent<Animator>();
}

void ActorController::SetIsMainRole(bool value) {
  // Setting the same value again leaves the collider's layer untouched.
  if (value == isMainRole) return;
  isMainRole = value;
  if (!areaCollider) return;
  const int layer = value ? GameLayers::MainRole() : GameLayers::Default();
  // A layer table without the main role's layer leaves the collider where it is.
  if (layer >= 0) areaCollider->GetGameObject().SetLayer(layer);
}

void ActorController::SetTarget(Transform* value) {
  target = value;
  // Looked up afresh: triggers added after the controller was created follow the target too.
  if (ActorTriggers* triggers = GetComponent<ActorTriggers>()) triggers->SetTarget(value);
}

// Besides the triggers' own effects, this decides whether PlayProjectile launches a visible
// projectile or only waits; the hurt effects do not consult it.
void ActorController::EnableEffect(bool value) {
  if (actorTriggers) actorTriggers->SetEnableEffect(value);
}

void ActorController::EnableHalt(bool value) {
  if (actorTriggers) actorTriggers->SetEnableHalt(value);
}

void ActorController::EnableCameraShake(bool value) {
  if (actorTriggers) actorTriggers->SetEnableCameraShake(value);
}

void ActorController::EnableCameraFOV(bool value) {
  if (actorTriggers) actorTriggers->SetEnableCameraFOV(value);
}

void ActorController::EnableSceneFade(bool value) {
  if (actorTriggers) actorTriggers->SetEnableSceneFade(value);
}

void ActorController::EnableFootsteps(bool value) {
  if (actorTriggers) actorTriggers->SetEnableFootsteps(value);
}

void ActorController::StopEffects() {
  if (actorTriggers) actorTriggers->StopEffects();
}

// An actor without triggers counts as switched on, so its projectiles are shown.
bool ActorController::EffectsSwitchedOn() const { return !actorTriggers || actorTriggers->EnableEffect(); }

// Rows without an asset are passed over, so a later row of the same action can still match. The
// pointer leads into the vector and holds only while that is unchanged, which is why the
// coroutines get copies.
const ProjectileData* ActorController::FindProjectile(const std::string& action) const {
  for (const ProjectileData& row : projectiles) {
    if (row.Action == action && !row.Projectile.IsEmpty()) return &row;
  }
  return nullptr;
}

// The first row of the action wins even without an effect, because its hit count and intervals
// matter on their own.
const HurtData* ActorController::FindHurt(const std::string& action) const {
  for (const HurtData& row : hurts) {
    if (row.Action == action) return &row;
  }
  return nullptr;
}

void ActorController::PlayProjectile(const std::string& action, Transform*, Transform* hurtPoint, const Action& hited) {
  const ProjectileData* row = FindProjectile(action);
  if (!row) {
    // The callback is optional here, unlike in the hurt methods, and in this case runs before the
    // method returns.
    if (hited) Action{hited}();
    return;
  }
  if (!EffectsSwitchedOn()) {
    Scheduler::RunCoroutine(HiddenProjectile(Ref(*this), hited));
    return;
  }
  // A row without a start node launches from the actor's own position.
  const Vector3 from = (row->FromPosition ? *row->FromPosition : GetTransform()).Position();
  Scheduler::RunCoroutine(LaunchProjectile(Ref(*this), row->Projectile, from, hurtPoint, hited));
}

void ActorController::PlayHurtShow(const std::string& skillAction, Transform* root, Transform* hurtPoint,
                                   const Action& perHit) {
  RequireCallback(static_cast<bool>(perHit));
  const HurtData* row = FindHurt(skillAction);
  if (!row) {
    Action{perHit}();
    return;
  }
  // The hurt effect runs in a coroutine of its own, so a slow spawn does not hold up the hits.
  if (!row->HurtEffect.IsEmpty()) Scheduler::RunCoroutine(HurtEffect(Ref(*this), *row, root, hurtPoint));
  if (row->HitCount < 1) {
    Action{perHit}();
    return;
  }
  Scheduler::RunCoroutine(HitSeries(Ref(*this), *row, root, hurtPoint, perHit));
}

void ActorController::PlayHurt(const std::string& skillAction, const ShareCallback& perHit) {
  RequireCallback(static_cast<bool>(perHit));
  const HurtData* row = FindHurt(skillAction);
  // With no series to play, the whole amount goes out at once as a single share of 1.
  if (!row || row->HitCount < 1) {
    ShareCallback{perHit}(1);
    return;
  }
  Scheduler::RunCoroutine(HurtShares(Ref(*this), row->HitCount, row->HitInterval, perHit));
}

void ActorController::PlayBeHurt() {
  if (beHurtEffecct.IsEmpty()) return;
  // Without a node of its own, the effect shows at the actor's transform.
  const Ref<Transform> anchor = beHurtPosition ? beHurtPosition : Ref(GetTransform());
  StartTask(BeHurtEffect(Ref(*this), beHurtEffecct, anchor, beHurtAttach));
}

void ProjectileData::Describe(TypeBuilder<ProjectileData>& type) {
  type.PublicField("Action", &ProjectileData::Action)
      .PublicField("HurtPosition", &ProjectileData::HurtPosition)
      .PublicField("Projectile", &ProjectileData::Projectile)
      .PublicField("FromPosition", &ProjectileData::FromPosition);
}

void HurtData::Describe(TypeBuilder<HurtData>& type) {
  type.PublicField("Action", &HurtData::Action)
      .PublicField("HurtEffect", &HurtData::HurtEffect)
      .PublicField("HurtPosition", &HurtData::HurtPosition)
      .PublicField("HurtRotation", &HurtData::HurtRotation)
      .PublicField("HitCount", &HurtData::HitCount)
      .PublicField("HitInterval", &HurtData::HitInterval)
      .PublicField("HitEffect", &HurtData::HitEffect)
      .PublicField("HitPosition", &HurtData::HitPosition)
      .PublicField("HitRotation", &HurtData::HitRotation);
}

// The main-role flag and the target are registered twice: the fields reach the stored values
// directly, while the properties go through the setters, which also update the collider's layer
// and the triggers' target.
void ActorController::Describe(TypeBuilder<ActorController>& type) {
  type.Field("projectiles", &ActorController::projectiles)
      .Field("hurts", &ActorController::hurts)
      .Field("areaCollider", &ActorController::areaCollider)
      .PublicField("beHurtEffecct", &ActorController::beHurtEffecct)
      .PublicField("beHurtPosition", &ActorController::beHurtPosition)
      .PublicField("beHurtAttach", &ActorController::beHurtAttach)
      .Field("isMainRole", &ActorController::isMainRole)
      .Field("target", &ActorController::target)
      .Field("speed", &ActorController::speed)
      .Property("Projectiles", &ActorController::Projectiles)
      .Property("Hurts", &ActorController::Hurts)
      .Property("IsMainRole", &ActorController::IsMainRole, &ActorController::SetIsMainRole)
      .Property("Target", &ActorController::Target, &ActorController::SetTarget)
      .Method("EnableEffect", &ActorController::EnableEffect)
      .Method("EnableHalt", &ActorController::EnableHalt)
      .Method("EnableCameraShake", &ActorController::EnableCameraShake)
      .Method("EnableCameraFOV", &ActorController::EnableCameraFOV)
      .Method("EnableSceneFade", &ActorController::EnableSceneFade)
      .Method("EnableFootsteps", &ActorController::EnableFootsteps)
      .Method("StopEffects", &ActorController::StopEffects)
      .Method("Blink", &ActorController::Blink)
      .Method("PlayProjectile", &ActorController::PlayProjectile)
      .Method("PlayHurtShow", &ActorController::PlayHurtShow)
      .Method("PlayHurt", &ActorController::PlayHurt)
      .Method("PlayBeHurt", &ActorController::PlayBeHurt);
}

}  // namespace Halcyra
