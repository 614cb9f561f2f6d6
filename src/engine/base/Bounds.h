#pragma once

#include <optional>

#include "engine/base/Ray.h"

namespace Vell {

struct Matrix4x4;

/// A box whose edges follow the axes.
struct Bounds {
  Vector3 center;   ///< The middle of the box.
  Vector3 extents;  ///< Half the size.

  constexpr Bounds() = default;
  /// A box around `center` that is `size` long along each axis.
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5F) {}
  /// The box from the corner of least coordinates to that of greatest.
  static constexpr Bounds MinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5F, max - min}; }

  constexpr bool operator==(const Bounds&) const = default;

  /// The box's length along each axis: twice the extents.
  constexpr Vector3 Size() const { return extents * 2; }
  /// The corner of least coordinates.
  constexpr Vector3 Min() const { return center - extents; }
  /// The corner of greatest coordinates.
  constexpr Vector3 Max() const { return center + extents; }
  constexpr void SetSize(Vector3 size) { extents = size * 0.5F; }
  constexpr void SetMinMax(Vector3 min, Vector3 max) { *this = MinMax(min, max); }

  /// Grows the box to hold a point or another box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  /// Adds to the size along every axis.
  void Expand(float amount) { extents += Vector3::One * (amount / 2); }

  /// Whether a point is inside or on the surface.
  bool Contains(Vector3 point) const;
  /// Whether two boxes overlap or touch.
  bool Intersects(const Bounds& other) const;
  /// How far along the ray it enters the box, 0 from inside; nothing when it misses.
  std::optional<float> IntersectRay(const Ray& ray) const;
  /// The point of the box, inside or on its surface, nearest to a point; the point itself when it is inside.
  Vector3 ClosestPoint(Vector3 point) const;
  /// The square of the distance from a point to the box; 0 inside.
  float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
  /// The smallest box that holds this one after a transformation.
  Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace Vell
