#pragma once

#include "engine/base/Vector2.h"

namespace Vell {

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect {
  float x = 0;       ///< The least x, at its left edge.
  float y = 0;       ///< The least y, at its bottom edge.
  float width = 0;   ///< Its extent along x.
  float height = 0;  ///< Its extent along y.

  /// The empty rectangle at the origin.
  static const Rect Zero;

  constexpr Rect() = default;
  /// The rectangle with that corner of least x and y and that size.
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min, max - min}; }
  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr bool operator==(const Rect&) const = default;

  /// The x of its left edge.
  constexpr float XMin() const { return x; }
  /// The y of its bottom edge.
  constexpr float YMin() const { return y; }
  /// The x of its right edge.
  constexpr float XMax() const { return x + width; }
  /// The y of its top edge.
  constexpr float YMax() const { return y + height; }
  /// Its corner of least x and y.
  constexpr Vector2 Position() const { return {x, y}; }
  /// Its width and height.
  constexpr Vector2 Size() const { return {width, height}; }
  /// Its corner of least x and y, the same as its position.
  constexpr Vector2 Min() const { return {x, y}; }
  /// Its corner of greatest x and y.
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  /// The point halfway across and halfway up.
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

  /// Whether a point is inside; the lower edges count, the upper ones do not.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  /// Whether two rectangles share more than an edge.
  constexpr bool Overlaps(const Rect& other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }
  /// The area that both cover; its size is zero along an axis where they do not meet.
  constexpr Rect Intersection(const Rect& other) const {
    const Vector2 min = Vector2::Max(Min(), other.Min());
    return MinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
  }
  /// The point at the given fractions of width and height.
  constexpr Vector2 NormalizedToPoint(Vector2 fraction) const { return Min() + Vector2::Scale(Size(), fraction); }
  /// The fractions of width and height at which a point lies, limited to 0..1.
  constexpr Vector2 PointToNormalized(Vector2 point) const {
    return {Math::InverseLerp(x, XMax(), point.x), Math::InverseLerp(y, YMax(), point.y)};
  }
};

inline constexpr Rect Rect::Zero{};

}  // namespace Vell
