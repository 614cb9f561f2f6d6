#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Bounds.h"

namespace Vell {

/// The points p for which Dot(normal, p) + distance is zero.
struct Plane {
  Vector3 normal = Vector3::Up;  ///< Of length 1.
  /// The origin's distance from the plane, positive in front: the plane passes through -distance * normal.
  float distance = 0;

  constexpr Plane() = default;
  /// A plane facing along `normal`, which is made of length 1, at `distance` as the field has it.
  Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
  /// A plane facing along `facing` through a point.
  Plane(Vector3 facing, Vector3 point) : normal(facing.Normalized()), distance(-Vector3::Dot(normal, point)) {}
  /// Through three points that run clockwise as seen from the front.
  Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

  constexpr bool operator==(const Plane&) const = default;

  /// Positive in front of the plane, negative behind it.
  constexpr float DistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  /// The point of the plane nearest to a point: its foot along the normal.
  constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * DistanceToPoint(point); }
  /// How far along the ray it meets the plane; nothing when it runs parallel or away.
  std::optional<float> Raycast(const Ray& ray) const;
};

/// The planes of a view volume, facing inwards: left, right, bottom, top, near, far.
using FrustumPlanes = std::array<Plane, 6>;

/// The view volume of a projection matrix times a view matrix.
FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToClip);
/// False when the box lies wholly behind one of the planes.
bool TestPlanes(std::span<const Plane> planes, const Bounds& bounds);
/// False when the sphere lies wholly behind one of the planes.
bool TestPlanes(std::span<const Plane> planes, Vector3 center, float radius);

}  // namespace Vell
