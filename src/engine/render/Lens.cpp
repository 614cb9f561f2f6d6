/*
 * Builds projection and view matrices, first moving lens values into ranges that give finite
 * results.
 */
#include "engine/render/Lens.h"

#include "engine/object/Transform.h"

namespace Vell {
namespace {

constexpr float smallest = 1e-4F;
constexpr float largest = 1e9F;

/// Unlike a plain clamp, this takes NaN to the lower limit.
float Within(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

}  // namespace

Matrix4x4 Lens::Projection() const {
  const float ratio = Within(aspect, smallest, largest);
  const float nearest = Within(nearClip, orthographic ? -largest : smallest, largest);
  // The gap grows with the near distance, as a fixed 0.0001 would be lost to rounding: with near
  // at 10000, far is at least 10001.
  const float farthest = Within(farClip, nearest + std::max(smallest, std::abs(nearest) * smallest), 2 * largest);
  if (!orthographic) return Matrix4x4::Perspective(Within(fieldOfView, 0.001F, 179), ratio, nearest, farthest);

  // Only the magnitude is limited; a negative size keeps its sign and flips the picture.
  const float top = Within(std::abs(orthographicSize), smallest, largest) * Math::Sign(orthographicSize);
  return Matrix4x4::Ortho(-top * ratio, top * ratio, -top, top, nearest, farthest);
}

Matrix4x4 ViewFrom(const Transform& transform) {
  // Applied from right to left: move, rotate, then flip z.
  return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(transform.Rotation().Inverse()) *
         Matrix4x4::Translate(-transform.Position());
}

}  // namespace Vell
