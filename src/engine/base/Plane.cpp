/*
 * Tests planes against rays, boxes and spheres, and derives a view volume's six planes from a
 * matrix.
 */
#include "engine/base/Plane.h"

#include <algorithm>

#include "engine/base/Matrix4x4.h"

namespace Vell {

std::optional<float> Plane::Raycast(const Ray& ray) const {
  // The distance changes by `approach` per unit along the ray: from 5 in front with approach -0.5,
  // the hit lies at 10.
  const float approach = Vector3::Dot(normal, ray.direction);
  if (approach == 0) return std::nullopt;
  const float along = -DistanceToPoint(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToClip) {
  FrustumPlanes planes;
  for (int index = 0; index < 6; ++index) {
    // Inside the volume -w <= x <= w in clip space, so w + x and w - x are the left and right
    // planes; rows 1 and 2 give the others.
    const Vector4 equation = worldToClip.Row(3) + worldToClip.Row(index / 2) * (index % 2 == 0 ? 1.0F : -1.0F);
    const float length = equation.XYZ().Magnitude();
    // A far plane at infinity has no normal, and hides nothing.
    planes[index] = length > 0 ? Plane(equation.XYZ() / length, equation.w / length) : Plane(Vector3::Zero, 0.0F);
  }
  return planes;
}

bool TestPlanes(std::span<const Plane> planes, const Bounds& bounds) {
  return std::ranges::none_of(planes, [&](const Plane& plane) {
    // The dot product is the box's reach along the normal.
    return plane.DistanceToPoint(bounds.center) < -Vector3::Dot(Vector3::Abs(plane.normal), bounds.extents);
  });
}

bool TestPlanes(std::span<const Plane> planes, Vector3 center, float radius) {
  return std::ranges::none_of(planes, [&](const Plane& plane) { return plane.DistanceToPoint(center) < -radius; });
}

}  // namespace Vell
