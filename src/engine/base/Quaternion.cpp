/*
 * Builds, blends and takes apart rotations held as quaternions. `AngleAxis` is the base of `Euler`
 * and `FromToRotation`, while `LookRotation` solves a basis directly. Intermediate results may
 * have some other length, so the blends and the basis solution end in `Normalized`, which also
 * catches degenerate input. A quaternion and its negative are the same rotation, which is why the
 * comparisons and blends look at the size and the sign of w or of the dot product separately.
 */
#include "engine/base/Quaternion.h"

#include <algorithm>

namespace Vell {
namespace {

// The sum is in general not of unit length; the blends normalise it.
Quaternion WeightedSum(Quaternion a, float weightA, Quaternion b, float weightB) {
  return {a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
          a.w * weightA + b.w * weightB};
}

/// Degrees from 0 up to 360. Rounding noise just below zero reads 0 rather than 359.9999.
float WrappedDegrees(double radians) {
  const auto degrees = static_cast<float>(radians * (180 / 3.14159265358979323846));
  return degrees < -1e-4F ? degrees + 360 : std::max(0.0F, degrees);
}

/// The rotation that takes the axes to three orthonormal vectors, solved from its largest component.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  // Each branch returns the quaternion times four times its largest component, so the caller must
  // normalise. Here that component is w: 1 + trace is 4w², and the differences are 4wx, 4wy and
  // 4wz. Choosing a large one keeps the common factor well away from zero.
  const float trace = right.x + up.y + forward.z;
  if (trace > 0) return {up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace};
  if (right.x >= up.y && right.x >= forward.z) {
    return {1 + right.x - up.y - forward.z, right.y + up.x, forward.x + right.z, up.z - forward.y};
  }
  if (up.y >= forward.z) return {right.y + up.x, 1 + up.y - right.x - forward.z, up.z + forward.y, forward.x - right.z};
  return {forward.x + right.z, up.z + forward.y, 1 + forward.z - right.x - up.y, right.y - up.x};
}

}  // namespace

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  // Squares that overflow, or a NaN component, also end here as the identity.
  if (length == 0 || !std::isfinite(length)) return Identity;
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::EulerAngles() const {
  const Quaternion unit = Normalized();
  const double a = unit.x, b = unit.y, c = unit.z, d = unit.w;
  // The turned z axis is (sinYaw, -sinPitch, cosYaw), so yaw and pitch are read from where it
  // points.
  const double sinPitch = 2 * (d * a - b * c);
  const double sinYaw = 2 * (a * c + d * b);
  const double cosYaw = d * d - a * a - b * b + c * c;
  // Never negative, so pitch stays within 90 degrees of level: 0 to 90, or 270 to 360 once
  // wrapped.
  const double cosPitch = std::hypot(sinYaw, cosYaw);
  const float pitch = WrappedDegrees(std::atan2(sinPitch, cosPitch));
  // Looking straight up or down, yaw and roll are the same turn; all of it is given as yaw.
  if (cosPitch < 1e-4)
    return {pitch, WrappedDegrees(std::atan2(2 * (d * b - a * c), d * d + a * a - b * b - c * c)), 0};
  // Both pairs carry the factor cosPitch, which atan2 cancels; near zero it would leave only
  // noise, hence the case above.
  return {pitch, WrappedDegrees(std::atan2(sinYaw, cosYaw)),
          WrappedDegrees(std::atan2(2 * (a * b + d * c), d * d - a * a + b * b - c * c))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion unit = Normalized();
  const Vector3 imaginary(unit.x, unit.y, unit.z);
  const float sine = imaginary.Magnitude();
  // With the sine never negative, the half angle runs from 0 to 180 degrees: w = -0.5 gives 120,
  // so a turn of 240.
  angle = 2 * std::atan2(sine, unit.w) * Math::Rad2Deg;
  axis = sine > 0 ? imaginary / sine : Vector3::Right;
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // A product applies its right factor first, so the order here is the reverse of the turns.
  return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const float length = axis.Magnitude();
  if (length == 0 || !std::isfinite(length) || !std::isfinite(angle)) return Identity;
  const float half = angle * Math::Deg2Rad / 2;
  // The axis may have any length, as it is divided out. A turn of 90 degrees about y gives (0,
  // 0.7071, 0, 0.7071).
  const Vector3 imaginary = axis / length * std::sin(half);
  return {imaginary.x, imaginary.y, imaginary.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = forward.Normalized();
  if (forward == Vector3::Zero) return Identity;
  const Vector3 right = Vector3::Cross(up.Normalized(), forward).Normalized();
  // With `up` along `forward`, or zero, no sideways direction follows from them, so the shortest
  // turn from z is taken instead.
  if (right == Vector3::Zero) return FromToRotation(Vector3::Forward, forward);
  return FromBasis(right, Vector3::Cross(forward, right), forward).Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  from = from.Normalized();
  to = to.Normalized();
  const Vector3 axis = Vector3::Cross(from, to);
  // Opposite directions have no cross product to turn about, but any perpendicular axis serves for
  // the half turn. Equal directions also lack one, yet need no turn.
  const bool opposite = axis.Magnitude() < Math::NegligibleLength && Vector3::Dot(from, to) < 0;
  return AngleAxis(Vector3::Angle(from, to), opposite ? Vector3::Perpendicular(from) : axis);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  if (a == b) return 0;
  const Quaternion turn = a.Inverse() * b;
  // The absolute value makes a quaternion and its negative count as one rotation, so the result
  // stays within 180 degrees.
  return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Magnitude(), std::abs(turn.w)) * Math::Rad2Deg;
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
  // A negative dot product means the long way round; the sign flips `to` to its equal on the near
  // side.
  return WeightedSum(from, 1 - t, to, t * Math::Sign(Dot(from, to))).Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
  const float cosine = Dot(from, to);
  // Nearly equal rotations have an arc near zero, where both sine weights below vanish; the
  // straight blend is then as good.
  if (std::abs(cosine) > 0.9995F) return LerpUnclamped(from, to, t);
  const float arc = std::acos(std::abs(cosine));
  // The usual division by sin(arc) is left out, since normalising removes any common factor.
  return WeightedSum(from, std::sin((1 - t) * arc), to, std::sin(t * arc) * Math::Sign(cosine)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Turning 30 degrees out of 90 is a blend at t = 1/3. The test for 0 keeps a negative limit from
  // dividing by zero.
  return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace Vell
