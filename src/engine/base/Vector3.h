#pragma once

#include "engine/base/Math.h"
#include "engine/base/Vector2.h"

namespace Vell {

/// A point or a direction in left-handed space: x right, y up, z forward.
struct Vector3 {
  float x = 0;  ///< The first coordinate: right in space.
  float y = 0;  ///< The second coordinate: up in space.
  float z = 0;  ///< The third coordinate: forward in space.

  static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back;

  constexpr Vector3() = default;
  /// From its coordinates; a script may leave any out for 0.
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

  /// The x and y coordinates, dropping z.
  constexpr Vector2 XY() const { return {x, y}; }
  /// The x and z coordinates, as a point on the ground seen from above.
  constexpr Vector2 XZ() const { return {x, z}; }

  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

  /// The square of the length: cheaper than `Magnitude`, and in the same order for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  /// The length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The same direction with length 1, or zero when there is no direction.
  Vector3 Normalized() const {
    const float length = Magnitude();
    return length > Math::NegligibleLength ? *this / length : Vector3();
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  /// The sum of the products axis by axis; for unit vectors, the cosine of the angle between them.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// The vector at right angles to both, as long as the area of the parallelogram they span; zero when they are
  /// parallel. In this left-handed space, `Cross(Right, Up)` is `Forward`.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// The product axis by axis.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  /// The smaller coordinate of the two on each axis.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  /// The greater coordinate of the two on each axis.
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  static constexpr Vector3 Abs(Vector3 vector) { return Max(vector, -vector); }
  /// The point a share `t` of the way from `from` to `to`, and further along the line beyond 0..1.
  static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
  /// The point a share `t` of the way from `from` to `to`, with `t` held between 0 and 1.
  static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  /// Mirrors a direction in the plane with the given unit normal.
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
  }
  /// The length between two points.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  /// Whether two points are a negligible length apart.
  static bool Approximately(Vector3 a, Vector3 b) { return Distance(a, b) < Math::NegligibleLength; }
  /// The angle between two directions, 0 to 180 degrees; 0 when either is zero.
  static float Angle(Vector3 from, Vector3 to);
  /// The same angle, negative when the turn goes the other way round `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  /// The part of a vector that lies along another.
  static Vector3 Project(Vector3 vector, Vector3 onto);
  /// The part of a vector that lies in the plane through the origin with that normal.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
  /// Some unit vector at a right angle to the given one.
  static Vector3 Perpendicular(Vector3 vector);
  /// The vector shortened to `maxLength` when it is longer; else as it is.
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  /// Steps from `current` towards `target` by at most `maxDistance`, without passing it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
  /// Turns and stretches a vector towards another by limited steps.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
  /// Blends direction along the arc and length along the line; `t` is limited to 0..1.
  static Vector3 Slerp(Vector3 from, Vector3 to, float t);
  /// One step of a critically damped spring that reaches its target in about `smoothTime` seconds.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};     ///< (0, 0, 0): the origin.
inline constexpr Vector3 Vector3::One{1, 1, 1};      ///< (1, 1, 1), as a scale that changes nothing.
inline constexpr Vector3 Vector3::Up{0, 1, 0};       ///< (0, 1, 0).
inline constexpr Vector3 Vector3::Down{0, -1, 0};    ///< (0, -1, 0).
inline constexpr Vector3 Vector3::Left{-1, 0, 0};    ///< (-1, 0, 0).
inline constexpr Vector3 Vector3::Right{1, 0, 0};    ///< (1, 0, 0).
inline constexpr Vector3 Vector3::Forward{0, 0, 1};  ///< (0, 0, 1), where an object faces.
inline constexpr Vector3 Vector3::Back{0, 0, -1};    ///< (0, 0, -1).

}  // namespace Vell
