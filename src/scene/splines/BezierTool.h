/*
 * Evaluates curves as weighted sums of their control points. The weights add up to 1 for every t,
 * so a curve starts at its first point and ends at its last. The cubic derivative reuses the
 * quadratic point function, which also does its clamping.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Vector3.h"

/// Quadratic and cubic Bezier curves, with `t` held between 0 and 1.
namespace Halcyra::BezierTool {

using Point = Vell::Vector3;

inline Point GetPoint(Point p0, Point p1, Point p2, float t) {
  t = Vell::Math::Clamp01(t);
  const float s = 1 - t;
  return p0 * (s * s) + p1 * (2 * s * t) + p2 * (t * t);
}

inline Point GetFirstDerivative(Point p0, Point p1, Point p2, float t) {
  t = Vell::Math::Clamp01(t);
  return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
}

inline Point GetPoint(Point p0, Point p1, Point p2, Point p3, float t) {
  t = Vell::Math::Clamp01(t);
  const float s = 1 - t;
  return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

// The derivative of a cubic is three times the quadratic curve whose control points are the
// differences between neighbouring points.
inline Point GetFirstDerivative(Point p0, Point p1, Point p2, Point p3, float t) {
  return GetPoint(p1 - p0, p2 - p1, p3 - p2, t) * 3;
}

}  // namespace Halcyra::BezierTool
