/*
 * Borrows the longer vector algorithms from `Vector3`: each input is lifted to z = 0, and the
 * result drops z again.
 */
#include "engine/base/Vector2.h"

#include "engine/base/Vector3.h"

namespace Vell {

Vector2 Vector2::Normalized() const { return Vector3(*this).Normalized().XY(); }

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(Vector3(from), Vector3(to)); }

// The cross product supplies the sign: from `Right` to `Up` it is 1, giving 90, and the other way
// round it gives -90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Math::Sign(Cross(from, to)); }

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  return Vector3::ClampMagnitude(Vector3(vector), maxLength).XY();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // The spring updates its velocity in place, so a lifted copy goes in and is written back for the
  // next step.
  Vector3 motion(velocity);
  const Vector3 next = Vector3::SmoothDamp(Vector3(current), Vector3(target), motion, smoothTime, maxSpeed, deltaTime);
  velocity = motion.XY();
  return next.XY();
}

}  // namespace Vell
