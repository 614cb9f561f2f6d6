#pragma once

#include "engine/base/Vector3.h"

namespace Vell {

/// A rotation. Angles are in degrees; input without a direction gives the identity, never NaN.
struct Quaternion {
  float x = 0;  ///< The x of its axis, times the sine of half its angle.
  float y = 0;  ///< The y of its axis, times the sine of half its angle.
  float z = 0;  ///< The z of its axis, times the sine of half its angle.
  float w = 1;  ///< The cosine of half its angle.

  /// No rotation at all.
  static const Quaternion Identity;

  constexpr Quaternion() = default;
  /// The quaternion of those four numbers as they stand, which a rotation needs of unit length.
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  constexpr bool operator==(const Quaternion&) const = default;
  /// The rotation that applies `first` and then this one.
  constexpr Quaternion operator*(Quaternion first) const {
    return {
        w * first.x + x * first.w + y * first.z - z * first.y, w * first.y + y * first.w + z * first.x - x * first.z,
        w * first.z + z * first.w + x * first.y - y * first.x, w * first.w - x * first.x - y * first.y - z * first.z};
  }
  constexpr Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
  constexpr Vector3 operator*(Vector3 vector) const {
    const Vector3 axis(x, y, z);
    const Vector3 twist = Vector3::Cross(axis, vector) * 2;
    return vector + twist * w + Vector3::Cross(axis, twist);
  }

  /// The opposite of a unit rotation.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  /// The same rotation of unit length; the identity for one of no length.
  Quaternion Normalized() const;
  /// The angles that `Euler` turns into this rotation, each from 0 up to 360.
  Vector3 EulerAngles() const;
  /// The turn of 0 to 360 degrees and its unit axis.
  void ToAngleAxis(float& angle, Vector3& axis) const;

  /// Turns about z, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  /// The turn of that many degrees about an axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  /// Points z along `forward`, with y as near to `up` as it can be.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
  /// The shortest turn from one direction to another.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// The sum of the products of their numbers: 1 or -1 for the same unit rotation.
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// The turn between two rotations, 0 to 180 degrees.
  static float Angle(Quaternion a, Quaternion b);
  /// Whether two unit rotations are the same to within rounding.
  static bool Approximately(Quaternion a, Quaternion b) { return std::abs(Dot(a, b)) > 1 - 1e-6F; }
  /// A normalised straight blend the short way round; cheaper than `Slerp`, but not of even speed.
  static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
  /// A normalised straight blend the short way round, with `t` held to 0..1; cheaper than `Slerp`, but not of even
  /// speed.
  static Quaternion Lerp(Quaternion from, Quaternion to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  /// A blend of even speed the short way round.
  static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
  /// A blend of even speed the short way round, with `t` held to 0..1.
  static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
  }
  /// Turns from one rotation towards another by at most that many degrees, never past it.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{0, 0, 0, 1};

}  // namespace Vell
