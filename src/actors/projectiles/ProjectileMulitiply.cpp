/*
 * Runs several flights per launch and merges their arrivals into one hit and one completion. Play
 * arms the flights from the object's position, and OnUpdate then refreshes the target and advances
 * them one by one. A flight counts down its delay, starts its pooled effect, follows the straight
 * path with its bend, and shows its hit effect on arrival. The stored completion doubles as the
 * busy flag, so when it is cleared matters.
 */
#include "actors/projectiles/ProjectileMulitiply.h"

#include <algorithm>

#include "actors/effects/EffectControl.h"
#include "actors/projectiles/HitEffects.h"
#include "engine/application/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void ProjectileObject::Play(const Vector3& scale, const Vector3& position, int layerIndex) {
  sourceScale = scale;
  layer = layerIndex;
  delayTime = delay;
  startPosition = normalPosition = position;
  playing = true;
  started = false;
}

void ProjectileObject::Start() {
  started = true;
  // Each flight gets a new slot instead of emptying the old one. An effect from an earlier flight
  // may still be fading out, and its finish callback then touches only its own slot, not this
  // flight's effect.
  effect = std::make_shared<Ref<EffectControl>>();
  EffectControl* flying = nullptr;
  if (effectPrefab) {
    *effect = StartPooledEffect(effectPrefab);
    flying = effect->Get();
  }
  if (!flying) return;  // It flies unseen and arrives as usual.
  // Once the pool has it back, the instance may be another user's: this flight lets go of it.
  flying->FinishEvent.Add([slot = std::weak_ptr(effect)] {
    if (const auto held = slot.lock()) *held = nullptr;
  });
  flying->Play();
}

void ProjectileObject::Update(const Vector3& targetPosition) {
  if (!playing) return;
  const float deltaTime = Time::DeltaTime();
  if (!started) {
    // With a delay of 0.05 and frames of 0.02 seconds, the flight starts in the third frame and
    // already moves in it for the full frame time. A delay of 0 starts in the first update.
    delayTime -= deltaTime;
    if (delayTime > 0) return;
    Start();
  }
  const Vector3 goal = targetPosition + targetOffset;
  const float progress = ProjectilePath::Progress(normalPosition, startPosition, goal);
  // A base of 5, a multiplier of 5 and a curve value of 1 give 10 units per second. Progress is
  // measured against the goal of this frame, so a moving target also shifts the place on the
  // curve.
  const float speed = speedBase + speedMultiplier * speedCurve.Evaluate(progress);
  const Ref<EffectControl> flying = Effect();
  Transform* shown = flying ? &flying->GetTransform() : nullptr;
  const ProjectilePath::Bend bend{moveXCurve, moveXMultiplier, moveYCurve, moveYMultiplier};
  if (ProjectilePath::Step(normalPosition, startPosition, goal, speed, deltaTime, bend, shown)) Arrive(goal);
}

void ProjectileObject::Arrive(const Vector3& target) {
  playing = false;
  Vector3 position = target;
  Quaternion rotation = Quaternion::Identity;
  if (const Ref<EffectControl> flying = Effect()) {
    Transform& transform = flying->GetTransform();
    // Step moves nothing in the arriving frame, so the effect is put on the target here, which
    // also drops any bend that was left.
    transform.SetPosition(target);
    position = transform.Position();
    // Read before Stop, after which the effect may go back to the pool. An unseen flight keeps the
    // target position and the identity rotation for its hit effect.
    rotation = transform.Rotation();
    flying->Stop();
  }
  if (hitEffect) ShowPooledEffect(hitEffect, position, rotation, sourceScale, layer);
}

void ProjectileObject::Abort() {
  // Unlike an arrival, this shows no hit effect.
  playing = false;
  if (const Ref<EffectControl> flying = Effect()) flying->Stop();
}

void ProjectileMulitiply::Play(const Vector3& sourceScale, Transform* goal, int layer, const Action& onHit,
                               const Action& onComplete) {
  // The flights under way keep their target and callbacks; the refused launch gets its completion
  // but no hit.
  if (complete) {
    onComplete();
    return;
  }
  target = goal;
  hited = onHit;
  complete = onComplete;
  const Vector3 position = GetTransform().Position();
  for (ProjectileObject& flight : projectileObjects) flight.Play(sourceScale, position, layer);
}

void ProjectileMulitiply::OnUpdate() {
  if (!complete) return;
  // If the target is gone, the last position stays and the flights finish there.
  if (Transform* goal = target.Get()) targetPosition = goal->Position();
  const Ref<ProjectileMulitiply> self = this;
  // By index: a callback may change the flights.
  for (size_t i = 0; i < projectileObjects.size(); ++i) {
    ProjectileObject& flight = projectileObjects[i];
    flight.Update(targetPosition);
    // The callback is emptied before it runs, so later arrivals find none. With three flights
    // arriving in frames 10, 14 and 20, the hit comes in frame 10 and the completion in frame 20.
    if (!flight.Playing() && hited) {
      std::exchange(hited, nullptr)();
      // The callback may have destroyed this projectile, after which no member may be touched.
      if (!self) return;
    }
  }
  if (std::ranges::any_of(projectileObjects, &ProjectileObject::Playing)) return;
  // Without flights no hit was reported: it still comes, just before the completion.
  if (hited) {
    std::exchange(hited, nullptr)();
    if (!self) return;
  }
  // Cleared before the call, so that the callback can launch this instance again; with the flag
  // still set, Play would turn that launch away.
  std::exchange(complete, nullptr)();
}

void ProjectileMulitiply::OnDisable() {
  for (ProjectileObject& flight : projectileObjects) flight.Abort();
  // Both callbacks are dropped without being run, so the launcher hears nothing of a launch cut
  // short here.
  hited = nullptr;
  complete = nullptr;
}

void ProjectileObject::Describe(TypeBuilder<ProjectileObject>& type) {
  using Self = ProjectileObject;
  type.PublicField("effectPrefab", &Self::effectPrefab)
      .PublicField("delay", &Self::delay)
      .PublicField("speedBase", &Self::speedBase)
      .PublicField("speedCurve", &Self::speedCurve)
      .PublicField("speedMultiplier", &Self::speedMultiplier)
      .PublicField("moveXCurve", &Self::moveXCurve)
      .PublicField("moveXMultiplier", &Self::moveXMultiplier)
      .PublicField("moveYCurve", &Self::moveYCurve)
      .PublicField("moveYMultiplier", &Self::moveYMultiplier)
      .PublicField("targetOffset", &Self::targetOffset)
      .PublicField("hitEffect", &Self::hitEffect)
      .Property("Playing", &Self::Playing)
      .Property("effect", &Self::Effect)
      .Method("Play", &Self::Play)
      .Method("Update", &Self::Update);
}

void ProjectileMulitiply::Describe(TypeBuilder<ProjectileMulitiply>& type) {
  using Self = ProjectileMulitiply;
  type.Field("projectileObjects", &Self::projectileObjects)
      .Property("projectileObjects", &Self::Flights)
      .Property("targetPosition", &Self::TargetPosition)
      .Method("Play", &Self::Play, nullptr, nullptr);
}

}  // namespace Halcyra
