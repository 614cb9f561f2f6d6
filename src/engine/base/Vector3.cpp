/*
 * Holds the vector operations that need angles, projections or stepping. Turning and blending
 * treat direction and length apart: `Turn` rotates a unit direction, and the caller scales it to
 * the wanted length. Vectors too short to have a direction fall back to straight-line movement.
 */
#include "engine/base/Vector3.h"

#include <algorithm>

#include "engine/base/Quaternion.h"

namespace Vell {
namespace {

bool HasDirection(Vector3 vector) { return vector.Magnitude() > Math::NegligibleLength; }

/// The direction of `from`, turned some degrees along the shortest arc to `to`.
Vector3 Turn(Vector3 from, Vector3 to, float degrees) {
  // The cross product of unit vectors is as long as the sine of their angle, so it vanishes for
  // parallel and opposite directions; any perpendicular axis then serves.
  const Vector3 axis = Vector3::Cross(from.Normalized(), to.Normalized());
  return Quaternion::AngleAxis(degrees, HasDirection(axis) ? axis : Vector3::Perpendicular(from)) * from.Normalized();
}

}  // namespace

float Vector3::Angle(Vector3 from, Vector3 to) {
  if (from.SqrMagnitude() == 0 || to.SqrMagnitude() == 0) return 0;
  // Unlike the arc cosine, this stays accurate for nearly parallel directions.
  return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Math::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
  const float square = onto.SqrMagnitude();
  // A zero `onto` would divide by zero; giving `Zero` also makes `ProjectOnPlane` return its
  // vector unchanged.
  return square > 0 ? onto * (Dot(vector, onto) / square) : Zero;
}

Vector3 Vector3::Perpendicular(Vector3 vector) {
  const Vector3 upward = ProjectOnPlane(Up, vector);
  // The squared length is the squared sine of the angle to `Up`. At 0.01 or less, within about 6
  // degrees of vertical, `Right` gives a steadier result.
  return upward.SqrMagnitude() > 0.01F ? upward.Normalized() : ProjectOnPlane(Right, vector).Normalized();
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  const float length = vector.Magnitude();
  return length > std::abs(maxLength) ? vector / length * maxLength : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The test for 0 matters when `maxDistance` is negative, which steps away from the target: it
  // keeps the division below from dividing by zero.
  if (distance == 0 || distance <= maxDistance) return target;
  return current + (target - current) / distance * maxDistance;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
  if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxMagnitudeDelta);
  // Capping at the full angle keeps the turn from passing the target.
  const float degrees = std::min(Angle(current, target), maxRadians * Math::Rad2Deg);
  return Turn(current, target, degrees) * Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
  if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
  // Halfway from (1, 0, 0) to (0, 3, 0) is a vector at 45 degrees with length 2.
  return Turn(from, to, Angle(from, to) * Math::Clamp01(t)) * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // The speed limit is applied here to the whole vector, by drawing the target nearer: speed 10
  // and time 0.5 leave it at most 5 away. The axes below therefore run with no limit of their own.
  const Vector3 reachable = MoveTowards(current, target, maxSpeed * std::max(smoothTime, 1e-4F));
  Vector3 next;
  for (int axis = 0; axis < 3; ++axis) {
    next[axis] =
        Math::SmoothDamp(current[axis], reachable[axis], velocity[axis], smoothTime, Math::Infinity, deltaTime);
  }
  return next;
}

}  // namespace Vell
