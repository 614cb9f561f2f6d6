#pragma once

#include "engine/base/Math.h"

namespace Vell {

/// A point or a direction in a plane.
struct Vector2 {
  float x = 0;  ///< The first coordinate: right, or across a picture.
  float y = 0;  ///< The second coordinate: up, or down a picture where it counts from the top.

  static const Vector2 Zero, One, Up, Down, Left, Right;

  constexpr Vector2() = default;
  /// From its coordinates; a script may leave any out for 0.
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  constexpr bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

  /// The square of the length: cheaper than `Magnitude`, and in the same order for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  /// The length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The same direction with length 1, or zero when there is no direction.
  Vector2 Normalized() const;

  /// The sum of the products axis by axis; for unit vectors, the cosine of the angle between them.
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// Positive when `b` lies anticlockwise of `a`.
  static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  /// The product axis by axis.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  /// The smaller coordinate of the two on each axis.
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  /// The greater coordinate of the two on each axis.
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  /// The vector turned a quarter anticlockwise.
  static constexpr Vector2 Perpendicular(Vector2 vector) { return {-vector.y, vector.x}; }
  /// The point a share `t` of the way from `from` to `to`, and further along the line beyond 0..1.
  static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
  /// The point a share `t` of the way from `from` to `to`, with `t` held between 0 and 1.
  static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  /// The length between two points.
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  /// Whether two points are a negligible length apart.
  static bool Approximately(Vector2 a, Vector2 b) { return Distance(a, b) < Math::NegligibleLength; }
  /// The angle between two directions, 0 to 180 degrees.
  static float Angle(Vector2 from, Vector2 to);
  /// The anticlockwise turn from one direction to another, -180 to 180 degrees.
  static float SignedAngle(Vector2 from, Vector2 to);
  /// The vector shortened to `maxLength` when it is longer; else as it is.
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  /// Steps from `current` towards `target` by at most `maxDistance`, without passing it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

inline constexpr Vector2 Vector2::Zero{0, 0};   ///< (0, 0): the origin.
inline constexpr Vector2 Vector2::One{1, 1};    ///< (1, 1).
inline constexpr Vector2 Vector2::Up{0, 1};     ///< (0, 1).
inline constexpr Vector2 Vector2::Down{0, -1};  ///< (0, -1).
inline constexpr Vector2 Vector2::Left{-1, 0};  ///< (-1, 0).
inline constexpr Vector2 Vector2::Right{1, 0};  ///< (1, 0).

}  // namespace Vell
