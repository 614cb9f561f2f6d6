/*
 * Multiplies, inverts and takes apart 4x4 matrices, and builds those that place objects and
 * project views. Elements lie column by column, so glm can read them as they are and a product can
 * work on whole columns at once. TRS sets the layout that Position, Rotation and LossyScale read
 * back: three scaled axes, then the translation.
 */
#include "engine/base/Matrix4x4.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstring>

namespace Vell {

void Matrix4x4::SetRow(int row, Vector4 values) {
  for (int column = 0; column < 4; ++column) (*this)(row, column) = values[column];
}

void Matrix4x4::SetColumn(int column, Vector4 values) {
  for (int row = 0; row < 4; ++row) (*this)(row, column) = values[row];
}

namespace {

/// Four floats that the compiler keeps in one vector register.
using Lanes = float __attribute__((vector_size(16)));

// Copying the bytes works at any address, whereas the array is aligned for single floats and not
// for a 16-byte vector.
Lanes LoadLanes(const float* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

/// The columns of `m`, each weighted by one of the numbers of `by`, summed from the first: the product of `m` and the
/// columns of `by`. The four columns of `m` stay in registers for all of it, and each sum is added up in the same
/// order as written out element by element, so the result is the same to the last bit.
template <size_t size>
std::array<float, size> CombineColumns(const std::array<float, 16>& m, const std::array<float, size>& by) {
  const Lanes first = LoadLanes(&m[0]);
  const Lanes second = LoadLanes(&m[4]);
  const Lanes third = LoadLanes(&m[8]);
  const Lanes fourth = LoadLanes(&m[12]);
  std::array<float, size> sum;
#pragma GCC unroll 4
  // Each pass makes one column of the result from four weights, so `size` must be a multiple of 4:
  // 16 for a matrix, 4 for a vector. Together the passes fill all of `sum`, which starts
  // uninitialised.
  for (size_t column = 0; column < size; column += 4) {
    const Lanes combined =
        first * by[column] + second * by[column + 1] + third * by[column + 2] + fourth * by[column + 3];
    std::memcpy(&sum[column], &combined, sizeof combined);
  }
  return sum;
}

}  // namespace

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
  Matrix4x4 product;
  // Each column of `first` is transformed by this matrix, so order matters: moving by 5 times
  // scaling by 2 takes x = 1 to 7, the other way round to 12.
  product.elements = CombineColumns(elements, first.elements);
  return product;
}

Vector4 Matrix4x4::operator*(Vector4 vector) const {
  const auto sum = CombineColumns<4>(elements, {vector.x, vector.y, vector.z, vector.w});
  return {sum[0], sum[1], sum[2], sum[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 result = *this * Vector4(point, 1);
  // A point with w = 0 has no finite image, and dividing would give infinities or NaN.
  return result.w == 0 ? Vector3::Zero : result.XYZ() / result.w;
}

// The bottom row is not read, so the result is right for a matrix whose bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Position(); }

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
  const float* m = Data();
  return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z, m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
          m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

float Matrix4x4::Determinant() const { return glm::determinant(glm::make_mat4(Data())); }

Matrix4x4 Matrix4x4::Inverse() const {
  const glm::mat4 inverse = glm::inverse(glm::make_mat4(Data()));
  Matrix4x4 result;
  std::copy_n(glm::value_ptr(inverse), 16, result.elements.begin());
  // glm divides by the determinant without testing it, so a flat matrix yields infinities or NaN,
  // which are caught here. No real inverse is all zeros, so callers can tell `Zero` apart.
  return std::ranges::all_of(result.elements, [](float element) { return std::isfinite(element); }) ? result : Zero;
}

Quaternion Matrix4x4::Rotation() const { return Quaternion::LookRotation(Column(2).XYZ(), Column(1).XYZ()); }

Vector3 Matrix4x4::LossyScale() const {
  const Vector3 right = Column(0).XYZ(), up = Column(1).XYZ(), forward = Column(2).XYZ();
  // The axes show that a matrix mirrors but not which scale was negative, so x takes the sign: a
  // scale of (1, -1, 1) reads back as (-1, 1, 1).
  const float handedness = Math::Sign(Vector3::Dot(Vector3::Cross(right, up), forward));
  return {right.Magnitude() * handedness, up.Magnitude(), forward.Magnitude()};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // These terms give a pure rotation for a quaternion of unit length. Scaling whole columns makes
  // the scale act before the rotation, along the object's own axes.
  const auto [x, y, z, w] = rotation;
  return {Vector4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
          Vector4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
          Vector4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z,
          Vector4(position, 1)};
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  // Half the height of the near plane: 90 degrees with `zNear` = 1 gives 1.
  const float top = zNear * std::tan(fieldOfView * Math::Deg2Rad / 2);
  return Frustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
  const float width = right - left, height = top - bottom, depth = zFar - zNear;
  // The -1 in the third column makes w equal to -z, so the later division shrinks things with
  // distance. At z = -zNear the depth comes to -1, at z = -zFar to 1. Edges that coincide would
  // divide by zero.
  return {{2 * zNear / width, 0, 0, 0},
          {0, 2 * zNear / height, 0, 0},
          {(right + left) / width, (top + bottom) / height, -(zFar + zNear) / depth, -1},
          {0, 0, -2 * zFar * zNear / depth, 0}};
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  const float width = right - left, height = top - bottom, depth = zFar - zNear;
  // The last column centres the box and w stays 1: with edges 0 and 800, x is scaled by 1/400 and
  // moved by -1, so 0 goes to -1 and 800 to 1.
  return {{2 / width, 0, 0, 0},
          {0, 2 / height, 0, 0},
          {0, 0, -2 / depth, 0},
          {-(right + left) / width, -(top + bottom) / height, -(zFar + zNear) / depth, 1}};
}

}  // namespace Vell
