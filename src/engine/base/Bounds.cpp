/*
 * Grows, tests and transforms boxes that are stored as a centre and half a size.
 */
#include "engine/base/Bounds.h"

#include <algorithm>

#include "engine/base/Matrix4x4.h"

namespace Vell {

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// A point is a box without size, so one on the surface counts as touching.
bool Bounds::Contains(Vector3 point) const { return Intersects(Bounds(point, Vector3::Zero)); }

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 gap = Vector3::Abs(center - other.center);
  const Vector3 reach = extents + other.extents;
  return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
}

// Each axis gives the stretch of the ray between two opposite faces; the box is hit where all
// three stretches overlap. The result counts lengths of `direction`, and `enter` starts at 0 to
// leave out what lies behind the origin.
std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  float enter = 0;
  float leave = Math::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = Min()[axis] - ray.origin[axis];
    const float high = Max()[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // A ray parallel to these faces never crosses them, so it misses unless it starts between
    // them; dividing by 0 would tell nothing.
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(low / speed, high / speed));
    leave = std::min(leave, std::max(low / speed, high / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return Vector3::Max(Min(), Vector3::Min(Max(), point)); }

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
  Vector3 reach;
  // Adds up how far each turned half edge reaches: extents (1, 1, 0) turned 45 degrees about z
  // reach 1.41 along x and y.
  for (int axis = 0; axis < 3; ++axis) reach += Vector3::Abs(matrix.Column(axis).XYZ() * extents[axis]);
  return {matrix.MultiplyPoint3x4(center), reach * 2};
}

}  // namespace Vell
