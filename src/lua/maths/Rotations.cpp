#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "lua/Register.h"
#include "lua/maths/ValueMembers.h"

namespace Qelua {
namespace {

using namespace Vell;

void DescribeQuaternion(TypeBuilder<Quaternion>& type) {
  type.Property("x", &Quaternion::x)
      .Property("y", &Quaternion::y)
      .Property("z", &Quaternion::z)
      .Property("w", &Quaternion::w)
      .Constructor<float, float, float, float>(0, 0, 0, 1)
      .Constant("Identity", Quaternion::Identity)
      .Property("EulerAngles", &Quaternion::EulerAngles)
      .Property("Normalized", &Quaternion::Normalized)
      .Method("Inverse", &Quaternion::Inverse)
      .Method("ToAngleAxis",
              [](Quaternion rotation) {
                std::pair<float, Vector3> turn;
                rotation.ToAngleAxis(turn.first, turn.second);
                return turn;
              })
      // `rotation * vector` in Lua: the vector turned by the rotation.
      .Method("__mul", [](Quaternion rotation, Vector3 vector) { return rotation * vector; })
      // `second * first` in Lua: the rotation that applies `first` and then `second`.
      .Method("__mul", [](Quaternion second, Quaternion first) { return second * first; })
      // The rotation of those angles in degrees, turning about z, then x, then y.
      .Static("Euler", [](float x, float y, float z) { return Quaternion::Euler(x, y, z); })
      // The rotation of the vector's angles in degrees, turning about z, then x, then y.
      .Static("Euler", [](Vector3 angles) { return Quaternion::Euler(angles); })
      .Static("AngleAxis", &Quaternion::AngleAxis)
      .Static("LookRotation", &Quaternion::LookRotation, Vector3::Up)
      .Static("FromToRotation", &Quaternion::FromToRotation)
      .Static("Dot", &Quaternion::Dot)
      .Static("Angle", &Quaternion::Angle)
      .Static("Approximately", &Quaternion::Approximately)
      .Static("Lerp", &Quaternion::Lerp)
      .Static("Slerp", &Quaternion::Slerp)
      .Static("RotateTowards", &Quaternion::RotateTowards)
      // The four numbers as text, "(x, y, z, w)".
      .Method("ToString", [](Quaternion q) { return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w); });
  DescribeEquality(type);
}

/// A row or a column that a script names.
int Line(int index) {
  if (index < 0 || index > 3) ThrowOutOfRange(index, 4);
  return index;
}

void DescribeMatrix(TypeBuilder<Matrix4x4>& type) {
  using Matrix = Matrix4x4;
  type.Constructor<>()
      .Constructor<Vector4, Vector4, Vector4, Vector4>()
      .Constant("Identity", Matrix::Identity)
      .Constant("Zero", Matrix::Zero)
      .Property("Determinant", &Matrix::Determinant)
      .Property("Position", &Matrix::Position)
      .Property("Rotation", &Matrix::Rotation)
      .Property("LossyScale", &Matrix::LossyScale)
      .Method("Inverse", &Matrix::Inverse)
      .Method("Transposed", &Matrix::Transposed)
      // The number at that row and column, each from 0 to 3; throws outside.
      .Method("Get", [](const Matrix& matrix, int row, int column) { return matrix(Line(row), Line(column)); })
      // Sets the number at that row and column, each from 0 to 3; throws outside.
      .Method("Set", [](Matrix& matrix, int row, int column, float value) { matrix(Line(row), Line(column)) = value; })
      // The row of that index, from 0 to 3; throws outside.
      .Method("Row", [](const Matrix& matrix, int row) { return matrix.Row(Line(row)); })
      // The column of that index, from 0 to 3; throws outside.
      .Method("Column", [](const Matrix& matrix, int column) { return matrix.Column(Line(column)); })
      // Sets the row of that index, from 0 to 3; throws outside.
      .Method("SetRow", [](Matrix& matrix, int row, Vector4 values) { matrix.SetRow(Line(row), values); })
      // Sets the column of that index, from 0 to 3; throws outside.
      .Method("SetColumn", [](Matrix& matrix, int column, Vector4 values) { matrix.SetColumn(Line(column), values); })
      .Method("MultiplyPoint", &Matrix::MultiplyPoint)
      .Method("MultiplyPoint3x4", &Matrix::MultiplyPoint3x4)
      .Method("MultiplyVector", &Matrix::MultiplyVector)
      // `matrix * vector` in Lua: the vector of four transformed by the matrix, without a perspective division.
      .Method("__mul", [](const Matrix& matrix, Vector4 vector) { return matrix * vector; })
      // `second * first` in Lua: the transformation that applies `first` and then `second`.
      .Method("__mul", [](const Matrix& second, const Matrix& first) { return second * first; })
      .Static("TRS", &Matrix::TRS)
      .Static("Translate", &Matrix::Translate)
      .Static("Rotate", &Matrix::Rotate)
      .Static("Scale", &Matrix::Scale)
      .Static("LookAt", &Matrix::LookAt)
      .Static("Perspective", &Matrix::Perspective)
      .Static("Ortho", &Matrix::Ortho);
  DescribeEquality(type);
}

}  // namespace

void RegisterRotations() {
  RegisterType(DescribeQuaternion);
  RegisterType(DescribeMatrix);
}

}  // namespace Qelua
