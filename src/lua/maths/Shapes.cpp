/*
 * Describes the rectangle, box, ray and plane types to Lua. Each function here fills a TypeBuilder
 * with what scripts see of one type: its stored fields, computed properties, constructors and
 * methods. It ends with DescribeEquality, which adds `==` and `Clone`. RegisterShapes hands the
 * functions to RegisterType and is the one entry point; the rest has internal linkage.
 */
#include "engine/base/Bounds.h"
#include "engine/base/Plane.h"
#include "engine/base/Ray.h"
#include "engine/base/Rect.h"
#include "lua/Register.h"
#include "lua/maths/ValueMembers.h"

namespace Qelua {
namespace {

using namespace Vell;

void DescribeRect(TypeBuilder<Rect>& type) {
  // The order of the first four entries matters, because a plain table gives its values in that
  // order: {1, 2, 3, 4} means x 1, y 2, width 3, height 4.
  type.Property("x", &Rect::x)
      .Property("y", &Rect::y)
      .Property("width", &Rect::width)
      .Property("height", &Rect::height)
      .Constructor<float, float, float, float>(0, 0, 0, 0)
      .Constant("Zero", Rect::Zero)
      // The rectangle from the corner `min` to the corner `max`.
      .Static("MinMax", [](Vector2 min, Vector2 max) { return Rect::MinMax(min, max); })
      .Property("XMin", &Rect::XMin)
      .Property("YMin", &Rect::YMin)
      .Property("XMax", &Rect::XMax)
      .Property("YMax", &Rect::YMax)
      .Property("Position", &Rect::Position)
      .Property("Size", &Rect::Size)
      .Property("Min", &Rect::Min)
      .Property("Max", &Rect::Max)
      .Property("Center", &Rect::Center)
      .Method("Contains", &Rect::Contains)
      .Method("Overlaps", &Rect::Overlaps)
      .Method("Intersection", &Rect::Intersection)
      .Method("NormalizedToPoint", &Rect::NormalizedToPoint)
      .Method("PointToNormalized", &Rect::PointToNormalized)
      // The rectangle as text, "(x, y, width x height)".
      .Method("ToString", [](Rect r) { return fmt::format("({}, {}, {} x {})", r.x, r.y, r.width, r.height); });
  DescribeEquality(type);
}

void DescribeBounds(TypeBuilder<Bounds>& type) {
  // Size stands before extents, so the second value of a plain table is the full size and not the
  // extents. Both Encapsulate entries share one name and differ in the argument, a point or a box.
  // They take the box by reference because they change it in place.
  type.Property("center", &Bounds::center)
      .Property("Size", &Bounds::Size, &Bounds::SetSize)
      .Property("extents", &Bounds::extents)
      .Constructor<Vector3, Vector3>(Vector3::Zero, Vector3::Zero)
      .Static("MinMax", &Bounds::MinMax)
      .Property("Min", &Bounds::Min)
      .Property("Max", &Bounds::Max)
      .Method("Encapsulate", [](Bounds& bounds, Vector3 point) { bounds.Encapsulate(point); })
      // Grows the box, in place, to hold the other box as well.
      .Method("Encapsulate", [](Bounds& bounds, Bounds other) { bounds.Encapsulate(other); })
      .Method("Expand", &Bounds::Expand)
      .Method("Contains", &Bounds::Contains)
      .Method("Intersects", &Bounds::Intersects)
      .Method("IntersectRay", &Bounds::IntersectRay)
      .Method("ClosestPoint", &Bounds::ClosestPoint)
      .Method("SqrDistance", &Bounds::SqrDistance);
  DescribeEquality(type);
}

void DescribeRay(TypeBuilder<Ray>& type) {
  // A script that writes `direction` goes through the setter, which stores the vector at unit
  // length: (0, 0, 5) is kept as (0, 0, 1). Code that assigns the C++ field directly bypasses
  // this.
  type.Property("origin", &Ray::origin)
      .Property("direction", &Ray::direction, [](Ray& ray, Vector3 value) { ray.direction = value.Normalized(); })
      .Constructor<Vector3, Vector3>()
      .Method("GetPoint", &Ray::GetPoint);
  DescribeEquality(type);
}

void DescribePlane(TypeBuilder<Plane>& type) {
  // Writing `normal` stores it at unit length but leaves `distance` as it was, so a script that
  // turns a plane may have to set both. The three constructors are told apart by their arguments:
  // a vector and a number, two vectors, or three vectors.
  type.Property("normal", &Plane::normal, [](Plane& plane, Vector3 value) { plane.normal = value.Normalized(); })
      .Property("distance", &Plane::distance)
      .Constructor<Vector3, float>()
      .Constructor<Vector3, Vector3>()
      .Constructor<Vector3, Vector3, Vector3>()
      .Method("DistanceToPoint", &Plane::DistanceToPoint)
      .Method("ClosestPoint", &Plane::ClosestPoint)
      .Method("Raycast", &Plane::Raycast);
  DescribeEquality(type);
}

}  // namespace

void RegisterShapes() {
  RegisterType(DescribeRect);
  RegisterType(DescribeBounds);
  RegisterType(DescribeRay);
  RegisterType(DescribePlane);
}

}  // namespace Qelua
