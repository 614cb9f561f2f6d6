/*
 * Cuts six planes from a matrix and rejects a shape only when it lies wholly outside one of them.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

namespace Vell {

Frustum::Frustum(const Matrix4x4& worldToClip) {
  for (int axis = 0; axis < 3; ++axis) {
    // A visible point has -w <= x <= w, so w + x and w - x are both at least 0, and each gives one
    // plane.
    planes[axis * 2] = worldToClip.Row(3) + worldToClip.Row(axis);
    planes[axis * 2 + 1] = worldToClip.Row(3) - worldToClip.Row(axis);
  }
  for (Vector4& plane : planes) {
    const float length = plane.XYZ().Magnitude();
    plane = length > 0 ? plane / length : Vector4::Zero;
  }
}

bool Frustum::Intersects(const Bounds& bounds) const {
  return std::ranges::all_of(planes, [&](const Vector4& plane) {
    // How far the box extends along the normal: extents (1, 2, 3) reach 2 along (0, -1, 0).
    const float reach = Vector3::Dot(Vector3::Abs(plane.XYZ()), bounds.extents);
    return Vector3::Dot(plane.XYZ(), bounds.center) + plane.w + reach >= 0;
  });
}

bool Frustum::Intersects(const Vector3& center, float radius) const {
  return std::ranges::all_of(
      planes, [&](const Vector4& plane) { return Vector3::Dot(plane.XYZ(), center) + plane.w + radius >= 0; });
}

}  // namespace Vell
