/*
 * Builds each transform tween from a getter and setter pair of `Transform` handed to
 * `Tweens::Property`, which also makes the transform the target. The current value is therefore
 * read when the tween first moves, not when the function is called.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Vell {

TweenHandle TweenPosition(Transform& transform, const Vector3& end, float duration) {
  return Tweens::Property(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

TweenHandle TweenLocalPosition(Transform& transform, const Vector3& end, float duration) {
  return Tweens::Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

TweenHandle TweenScale(Transform& transform, const Vector3& end, float duration) {
  return Tweens::Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

TweenHandle TweenRotation(Transform& transform, const Vector3& degrees, float duration) {
  // Both ends are quaternions, so a turn of 360 degrees from no rotation ends where it began and
  // shows no motion.
  return Tweens::Property(transform, &Transform::Rotation, &Transform::SetRotation, Quaternion::Euler(degrees),
                          duration);
}

TweenHandle TweenLocalEulerAngles(Transform& transform, const Vector3& degrees, float duration) {
  // The angles are mixed as plain numbers: from 0 to 720, progress 0.5 sets 360.
  return Tweens::Property(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, duration);
}

void DescribeTransformTweens() {
  TypeBuilder<Transform>()
      .Method("TweenPosition", &TweenPosition)
      .Method("TweenLocalPosition", &TweenLocalPosition)
      .Method("TweenScale", &TweenScale)
      .Method("TweenRotation", &TweenRotation)
      .Method("TweenLocalEulerAngles", &TweenLocalEulerAngles);
}

}  // namespace Vell
