#pragma once

#include "engine/base/Vector3.h"

namespace Vell {

/// Four numbers: a homogeneous point, a tangent or a shader constant.
struct Vector4 {
  float x = 0;  ///< The first number.
  float y = 0;  ///< The second number.
  float z = 0;  ///< The third number.
  float w = 0;  ///< The fourth number: 1 for a homogeneous point, 0 for a direction.

  static const Vector4 Zero, One;

  constexpr Vector4() = default;
  /// From its four numbers; a script may leave any out for 0.
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr explicit Vector4(Vector3 xyz, float w = 0) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

  constexpr Vector2 XY() const { return {x, y}; }
  /// The first three numbers, dropping w.
  constexpr Vector3 XYZ() const { return {x, y, z}; }

  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
  constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
  constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
  constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
  friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
  constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

  /// The square of the length: cheaper than `Magnitude`, and in the same order for comparisons.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  /// The length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// The same direction with length 1, or zero when there is no direction.
  Vector4 Normalized() const {
    const float length = Magnitude();
    return length > Math::NegligibleLength ? *this / length : Vector4();
  }

  /// The sum of the products axis by axis; for unit vectors, the cosine of the angle between them.
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// The product axis by axis.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  /// The point a share `t` of the way from `from` to `to`, and further along the line beyond 0..1.
  static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
  /// The point a share `t` of the way from `from` to `to`, with `t` held between 0 and 1.
  static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  /// The length between two points.
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  /// Whether two points are a negligible length apart.
  static bool Approximately(Vector4 a, Vector4 b) { return Distance(a, b) < Math::NegligibleLength; }
};

inline constexpr Vector4 Vector4::Zero{0, 0, 0, 0};  ///< All four numbers 0.
inline constexpr Vector4 Vector4::One{1, 1, 1, 1};   ///< All four numbers 1.

}  // namespace Vell
