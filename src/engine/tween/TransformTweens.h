#pragma once

#include "engine/base/Vector3.h"
#include "engine/tween/Tween.h"

namespace Vell {

class Transform;

// Tweens of a transform, which is their target. Scripts call them as its members.

/// Moves the transform to a position in the world over that many seconds.
TweenHandle TweenPosition(Transform& transform, const Vector3& end, float duration);
/// Moves the transform to a position relative to its parent over that many seconds.
TweenHandle TweenLocalPosition(Transform& transform, const Vector3& end, float duration);
/// Changes the transform's local scale to another over that many seconds.
TweenHandle TweenScale(Transform& transform, const Vector3& end, float duration);
/// Turns the shortest way to these world Euler angles.
TweenHandle TweenRotation(Transform& transform, const Vector3& degrees, float duration);
/// Moves each local Euler angle by itself, so it can make whole turns.
TweenHandle TweenLocalEulerAngles(Transform& transform, const Vector3& degrees, float duration);

/// Adds the functions above to the description of `Transform`.
void DescribeTransformTweens();

}  // namespace Vell
