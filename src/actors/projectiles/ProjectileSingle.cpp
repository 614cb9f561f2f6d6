/*
 * Flies the object itself to its target along the shared path. Play records the launch and
 * restarts the object's own effect, Update speeds up and steps once per frame, and Arrive shows
 * the hit effect before reporting the hit and then the completion. A flight counts as under way
 * while either callback is held.
 */
#include "actors/projectiles/ProjectileSingle.h"

#include "actors/effects/EffectControl.h"
#include "actors/projectiles/HitEffects.h"
#include "core/events/EventDispatcher.h"
#include "core/startup/GameRoot.h"
#include "engine/application/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void ProjectileSingle::OnCreate() { effect = GetComponent<EffectControl>(); }

void ProjectileSingle::Play(const Vector3& scale, Transform* goal, int layerIndex, const Action& onHit,
                            const Action& onComplete) {
  sourceScale = scale;
  target = goal;
  layer = layerIndex;
  // A launch during a flight replaces the old one, whose callbacks are then not run. The target
  // position is left alone, as it serves a launch without a target.
  hited = onHit;
  complete = onComplete;
  startPosition = normalPosition = GetTransform().Position();
  currentSpeed = speed;
  if (EffectControl* own = effect.Get()) {
    own->Reset();
    own->Play();
  }
}

void ProjectileSingle::Update() {
  if (!hited && !complete) return;
  if (Transform* goal = target.Get()) targetPosition = goal->Position();
  const float deltaTime = Time::DeltaTime();
  // Speed grows before the step: from 5 with an acceleration of 10, a first frame of 0.1 seconds
  // moves at 6 and covers 0.6 units.
  currentSpeed += acceleration * deltaTime;
  const ProjectilePath::Bend bend{moveXCurve, moveXMultiplier, moveYCurve, moveYMultiplier};
  if (ProjectilePath::Step(normalPosition, startPosition, targetPosition, currentSpeed, deltaTime, bend,
                           &GetTransform())) {
    Arrive();
  }
}

void ProjectileSingle::Arrive() {
  // Step leaves the object where the previous frame put it, so it is moved onto the target first;
  // ShowHitEffect reads its position from there.
  GetTransform().SetPosition(targetPosition);
  if (hitEffect) ShowHitEffect();
  const Ref<ProjectileSingle> self = this;
  // Taken out first: either may launch this instance again, or free it.
  std::exchange(hited, nullptr)();
  if (self) std::exchange(complete, nullptr)();
}

void ProjectileSingle::ShowHitEffect() {
  const Transform& transform = GetTransform();
  if (const EventDispatcher* events = EventDispatcher::Instance()) {
    // The rotation and the flag travel separately here, leaving the choice to the receiver, while
    // the direct way below settles it by passing the identity rotation.
    events->OnProjectileSingleEffect(hitEffect, transform.Position(), transform.Rotation(), hitEffectWithRotation,
                                     sourceScale, layer);
  } else if (!GameRoot::Instance()) {
    const Quaternion rotation = hitEffectWithRotation ? transform.Rotation() : Quaternion::Identity;
    ShowPooledEffect(hitEffect, transform.Position(), rotation, sourceScale, layer);
  } else {
    effect = nullptr;
  }
}

void ProjectileSingle::Describe(TypeBuilder<ProjectileSingle>& type) {
  using Self = ProjectileSingle;
  // OnUpdate already runs Update each frame, so a call by its registered name advances the flight
  // by an additional step.
  type.Field("speed", &Self::speed)
      .Field("acceleration", &Self::acceleration)
      .Field("moveXCurve", &Self::moveXCurve)
      .Field("moveXMultiplier", &Self::moveXMultiplier)
      .Field("moveYCurve", &Self::moveYCurve)
      .Field("moveYMultiplier", &Self::moveYMultiplier)
      .Field("hitEffect", &Self::hitEffect)
      .Field("hitEffectWithRotation", &Self::hitEffectWithRotation)
      .Property("currentSpeed", &Self::CurrentSpeed)
      .Property("targetPosition", &Self::TargetPosition)
      .Method("Play", &Self::Play, nullptr, nullptr)
      .Method("Update", &Self::Update);
}

}  // namespace Halcyra
