#include "engine/base/Vector4.h"
#include "lua/Register.h"
#include "lua/maths/ValueMembers.h"

namespace Qelua {
namespace {

using namespace Vell;

template <class T>
void DescribeVector(TypeBuilder<T>& type) {
  DescribeArithmetic(type);
  type.Constant("Zero", T::Zero)
      .Constant("One", T::One)
      .Property("Magnitude", &T::Magnitude)
      .Property("SqrMagnitude", &T::SqrMagnitude)
      .Property("Normalized", &T::Normalized)
      // `-vector` in Lua: every component negated.
      .Method("__unm", [](T vector) { return -vector; })
      .Static("Dot", &T::Dot)
      .Static("Scale", &T::Scale)
      .Static("Distance", &T::Distance);
}

/// What vectors of the plane and of space have in common.
template <class T>
void DescribeDirection(TypeBuilder<T>& type) {
  DescribeVector(type);
  type.Constant("Up", T::Up)
      .Constant("Down", T::Down)
      .Constant("Left", T::Left)
      .Constant("Right", T::Right)
      .Static("Cross", &T::Cross)
      .Static("Min", &T::Min)
      .Static("Max", &T::Max)
      .Static("Angle", &T::Angle)
      .Static("SignedAngle", &T::SignedAngle)
      .Static("Perpendicular", &T::Perpendicular)
      .Static("ClampMagnitude", &T::ClampMagnitude)
      .Static("MoveTowards", &T::MoveTowards)
      // One step of `deltaTime` seconds of a critically damped spring from `current` towards `target`, which it
      // reaches in about `smoothTime` seconds, at most `maxSpeed` units a second. Gives the new position, and second
      // the velocity to pass to the next step.
      .Static("SmoothDamp", [](T current, T target, T velocity, float smoothTime, float maxSpeed, float deltaTime) {
        const T next = T::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
        return std::pair(next, velocity);
      });
}

void DescribeVector2(TypeBuilder<Vector2>& type) {
  type.Property("x", &Vector2::x)
      .Property("y", &Vector2::y)
      .Constructor<float, float>(0, 0)
      // The components as text, "(x, y)".
      .Method("ToString", [](Vector2 v) { return fmt::format("({}, {})", v.x, v.y); });
  DescribeDirection(type);
}

void DescribeVector3(TypeBuilder<Vector3>& type) {
  type.Property("x", &Vector3::x)
      .Property("y", &Vector3::y)
      .Property("z", &Vector3::z)
      .Constructor<float, float, float>(0, 0, 0)
      .Constant("Forward", Vector3::Forward)
      .Constant("Back", Vector3::Back)
      .Property("XY", &Vector3::XY)
      .Property("XZ", &Vector3::XZ)
      .Static("Reflect", &Vector3::Reflect)
      .Static("Project", &Vector3::Project)
      .Static("ProjectOnPlane", &Vector3::ProjectOnPlane)
      .Static("RotateTowards", &Vector3::RotateTowards)
      .Static("Slerp", &Vector3::Slerp)
      // The components as text, "(x, y, z)".
      .Method("ToString", [](Vector3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); });
  DescribeDirection(type);
}

void DescribeVector4(TypeBuilder<Vector4>& type) {
  type.Property("x", &Vector4::x)
      .Property("y", &Vector4::y)
      .Property("z", &Vector4::z)
      .Property("w", &Vector4::w)
      .Constructor<float, float, float, float>(0, 0, 0, 0)
      .Property("XYZ", &Vector4::XYZ)
      // The components as text, "(x, y, z, w)".
      .Method("ToString", [](Vector4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); });
  DescribeVector(type);
}

}  // namespace

void RegisterVectors() {
  RegisterType(DescribeVector2);
  RegisterType(DescribeVector3);
  RegisterType(DescribeVector4);
}

}  // namespace Qelua
