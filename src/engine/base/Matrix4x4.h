#pragma once

#include <array>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector4.h"

namespace Vell {

/// A transformation of column vectors, stored column by column as OpenGL wants it. It starts as the identity.
struct Matrix4x4 {
  std::array<float, 16> elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static const Matrix4x4 Identity, Zero;

  /// The identity, which changes nothing.
  constexpr Matrix4x4() = default;
  /// From four columns.
  constexpr Matrix4x4(Vector4 a, Vector4 b, Vector4 c, Vector4 d)
      : elements{a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w} {}

  constexpr float& operator()(int row, int column) { return elements[column * 4 + row]; }
  constexpr float operator()(int row, int column) const { return elements[column * 4 + row]; }
  const float* Data() const { return elements.data(); }
  constexpr Vector4 Row(int row) const {
    return {elements[row], elements[4 + row], elements[8 + row], elements[12 + row]};
  }
  constexpr Vector4 Column(int column) const {
    return {elements[column * 4], elements[column * 4 + 1], elements[column * 4 + 2], elements[column * 4 + 3]};
  }
  void SetRow(int row, Vector4 values);
  void SetColumn(int column, Vector4 values);

  constexpr bool operator==(const Matrix4x4&) const = default;
  /// The transformation that applies `first` and then this one.
  Matrix4x4 operator*(const Matrix4x4& first) const;
  Matrix4x4& operator*=(const Matrix4x4& first) { return *this = *this * first; }
  Vector4 operator*(Vector4 vector) const;

  /// Transforms a point, with the perspective division.
  Vector3 MultiplyPoint(Vector3 point) const;
  /// Transforms a point by a matrix that has no perspective.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  /// Transforms a direction: no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  /// 0 for a matrix that flattens space and has no inverse; negative for one that mirrors.
  float Determinant() const;
  /// The inverse, or `Zero` when there is none.
  Matrix4x4 Inverse() const;
  /// Rows and columns swapped; for a pure rotation, its inverse.
  Matrix4x4 Transposed() const { return {Row(0), Row(1), Row(2), Row(3)}; }

  /// The translation: where the matrix takes the origin.
  Vector3 Position() const { return Column(3).XYZ(); }
  /// The rotation of a matrix made by `TRS`, found from the directions of its z and y axes.
  Quaternion Rotation() const;
  /// The length of each axis; a mirroring shows as a negative x.
  Vector3 LossyScale() const;

  /// Scales, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Moves by an offset.
  static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, Quaternion::Identity, Vector3::One); }
  /// Rotates about the origin.
  static Matrix4x4 Rotate(Quaternion rotation) { return TRS(Vector3::Zero, rotation, Vector3::One); }
  /// Scales along each axis from the origin.
  static Matrix4x4 Scale(Vector3 scale) { return TRS(Vector3::Zero, Quaternion::Identity, scale); }
  /// Places an object at `from` with its z axis towards `to`.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  /// An OpenGL projection: the view looks down -z and depth maps to -1..1. The field of view is vertical, in degrees.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  /// The same from the edges of the near plane.
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
  /// An OpenGL projection without perspective of the box between those edges, looking down -z.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
};

inline constexpr Matrix4x4 Matrix4x4::Identity{};  ///< Changes nothing: ones on the diagonal.
/// Every element 0; `Inverse` gives it for a matrix that has none.
inline constexpr Matrix4x4 Matrix4x4::Zero{Vector4::Zero, Vector4::Zero, Vector4::Zero, Vector4::Zero};

}  // namespace Vell
