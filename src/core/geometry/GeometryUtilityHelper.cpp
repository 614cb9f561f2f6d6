/*
 * Copies the frustum planes of a matrix into the caller's storage; the camera overload only builds
 * the matrix.
 */
#include "core/geometry/GeometryUtilityHelper.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/render/Camera.h"

namespace Halcyra::GeometryUtilityHelper {

using namespace Vell;

void ExtractPlanes(std::span<Plane> planes, const Matrix4x4& worldToProjection) {
  const FrustumPlanes frustum = CalculateFrustumPlanes(worldToProjection);
  // Checked before the copy, so a span that is too short is left unchanged.
  if (planes.size() < frustum.size()) throw Error("A frustum needs six planes, not {}", planes.size());
  std::ranges::copy(frustum, planes.begin());
}

void ExtractPlanes(std::span<Plane> planes, const Camera& camera) {
  // The view matrix stands on the right because it applies to a world point first.
  ExtractPlanes(planes, camera.ProjectionMatrix() * camera.ViewMatrix());
}

}  // namespace Halcyra::GeometryUtilityHelper
