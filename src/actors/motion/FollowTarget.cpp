/*
 * Moves the object towards its target by a speed-limited step per frame and snaps onto it once the
 * step would reach it. The straight-path point is kept apart from the object's position, so that
 * the arc's height is added afresh each frame instead of piling up.
 */
#include "actors/motion/FollowTarget.h"

#include "engine/application/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void FollowTarget::Follow(Transform* value, const Action& callback) {
  target = value;
  complete = callback;
  time = 0;
  normalPosition = GetTransform().Position();
}

void FollowTarget::OnUpdate() {
  Transform* goal = target.Get();
  if (!goal) return;
  const float deltaTime = Time::DeltaTime();
  time += deltaTime;
  Transform& transform = GetTransform();
  const Vector3 goalPosition = goal->Position();
  const Vector3 gap = goalPosition - transform.Position();
  // A tiny gap has no usable direction, so the step becomes zero.
  const Vector3 direction = gap.Magnitude() > 1e-5F ? gap.Normalized() : Vector3::Zero;
  const Vector3 step = direction * speed * speedCurve.Evaluate(time) * deltaTime;
  // Squared lengths compare the same without a root. A gap of 0.3 against a step of 0.5 gives 0.09
  // > 0.25, which is false, so the object lands on the goal instead of overshooting.
  if (gap.SqrMagnitude() > step.SqrMagnitude()) {
    normalPosition += step;
    transform.SetPosition(normalPosition + Vector3::Up * (jumpHeight * jumpCurve.Evaluate(time)));
    return;
  }
  transform.SetPosition(goalPosition);
  // A copy: the callback may send the object elsewhere.
  const Action callback = complete;
  callback();
}

void FollowTarget::Describe(TypeBuilder<FollowTarget>& type) {
  type.Field("target", &FollowTarget::target)
      .Field("speedCurve", &FollowTarget::speedCurve)
      .Field("speed", &FollowTarget::speed)
      .Field("jumpCurve", &FollowTarget::jumpCurve)
      .Field("jumpHeight", &FollowTarget::jumpHeight)
      .Field("normalPosition", &FollowTarget::normalPosition)
      .Field("time", &FollowTarget::time)
      .Method("Follow", &FollowTarget::Follow, nullptr);
}

}  // namespace Halcyra
