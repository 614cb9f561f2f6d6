/*
 * Stores a chain of cubic curves as one flat list of points, in which neighbouring curves share a
 * joint, plus one mode per joint. Edits to a point or a mode check the point count, make the
 * change, let EnforceMode bring the opposite handle into line and then raise ChangedEvent, so
 * listeners see a finished shape. Queries map t from the whole chain to one curve, evaluate it in
 * local space and take the result to world space.
 */
#include "scene/splines/BezierSpline.h"

#include "engine/reflect/TypeBuilder.h"
#include "scene/splines/BezierTool.h"

namespace Halcyra {

using namespace Vell;

void BezierSpline::Reset() {
  points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  modes = {PointMode::Free, PointMode::Free};
  ChangedEvent.Invoke();
}

// Whole curves need 3n + 1 points. 4 and 7 pass and 6 fails on the remainder, while a single point
// passes the remainder and is caught by its curve count of 0.
void BezierSpline::RequireCurve() const {
  if (CurveCount() < 1 || points.size() % 3 != 1) {
    throw Error("The spline \"{}\" has {} points, which make no whole curves", Name(), points.size());
  }
}

void BezierSpline::AddCurve() {
  RequireCurve();
  const Vector3 last = points.back();
  const Vector3 direction = (last - points.rbegin()[1]).Normalized();
  // Read before the points grow, while the last index still names the old end joint.
  modes.push_back(GetControlPointMode(ControlPointCount() - 1));
  // The distances all count from the old end: if the chain ran along x and ended at 4, the new
  // points lie at 5, 7 and 10.
  for (const float distance : {1.0F, 3.0F, 6.0F}) points.push_back(last + direction * distance);
  // The old end is now an inner joint, index 3 of 7 points, so on a loop its new outgoing handle
  // has to follow its mode.
  EnforceMode(ControlPointCount() - 4);
  if (loop) {
    points.back() = points.front();
    modes.back() = modes.front();
  }
  ChangedEvent.Invoke();
}

void BezierSpline::SetLoop(bool value) {
  loop = value;
  if (!loop) return;
  const PointMode first = GetControlPointMode(0);
  modes.back() = first;
  // Setting the first point to where it already is gives a delta of zero, but on a loop it also
  // copies that point onto the last one and raises ChangedEvent. The flag must be set by then.
  SetControlPoint(0, points.front());
}

Vector3 BezierSpline::GetControlPoint(int index) const { return At(points, index); }

void BezierSpline::SetControlPoint(int index, Vector3 point) {
  RequireCurve();
  const Vector3 delta = point - GetControlPoint(index);
  const int last = ControlPointCount() - 1;
  if (loop && (index == 0 || index == last)) {
    points.front() = points.back() = point;
    points[1] += delta;
    points[last - 1] += delta;
  } else if (index % 3 == 0) {
    if (index > 0) points[index - 1] += delta;
    if (index < last) points[index + 1] += delta;
  }
  points[index] = point;
  EnforceMode(index);
  ChangedEvent.Invoke();
}

int BezierSpline::ModeIndex(int index) const {
  if (index < 0 || index >= ControlPointCount()) ThrowOutOfRange(index, points.size());
  // Points 2, 3 and 4 give joint 1: the joint itself and the handle on each side of it.
  return (index + 1) / 3;
}

PointMode BezierSpline::GetControlPointMode(int index) const { return At(modes, ModeIndex(index)); }

void BezierSpline::SetControlPointMode(int index, PointMode mode) {
  RequireCurve();
  const int joint = ModeIndex(index);
  At(modes, joint) = mode;
  if (loop && (joint == 0 || joint == std::ssize(modes) - 1)) modes.front() = modes.back() = mode;
  EnforceMode(index);
  ChangedEvent.Invoke();
}

void BezierSpline::EnforceMode(int index) {
  // Handles are tied only at the inner joints of a loop.
  const int joint = ModeIndex(index);
  if (!loop || joint == 0 || joint == CurveCount() || At(modes, joint) == PointMode::Free) return;

  const int middle = 3 * joint;
  // The handle just edited stays and the other one gives way: index 2 moves point 4, and index 4
  // moves point 2. Editing joint 3 itself moves point 4.
  const int away = index <= middle ? 1 : -1;
  Vector3& enforced = points[middle + away];
  Vector3 tangent = points[middle] - points[middle - away];
  if (modes[joint] == PointMode::Aligned) tangent = tangent.Normalized() * Vector3::Distance(points[middle], enforced);
  enforced = points[middle] + tangent;
}

BezierSpline::Place BezierSpline::Locate(float t) const {
  RequireCurve();
  const float along = Math::Clamp01(t) * static_cast<float>(CurveCount());
  // At t = 1 a chain of 3 curves gives along = 3, which is past the last curve; the minimum picks
  // curve 2 and leaves 3 - 2 = 1, its end.
  const int curve = std::min(Math::ToInt(along), CurveCount() - 1);
  return {&points[3 * static_cast<size_t>(curve)], along - static_cast<float>(curve)};
}

Vector3 BezierSpline::GetPoint(float t) const {
  const auto [p, along] = Locate(t);
  return GetTransform().TransformPoint(BezierTool::GetPoint(p[0], p[1], p[2], p[3], along));
}

Vector3 BezierSpline::GetVelocity(float t) const {
  const auto [p, along] = Locate(t);
  // A velocity is a difference of points, so it is transformed as a vector, without the object's
  // position.
  return GetTransform().TransformVector(BezierTool::GetFirstDerivative(p[0], p[1], p[2], p[3], along));
}

void BezierSpline::Describe(TypeBuilder<BezierSpline>& type) {
  type.Field("points", &BezierSpline::points)
      .Field("modes", &BezierSpline::modes)
      .Field("loop", &BezierSpline::loop)
      .Property("Loop", &BezierSpline::Loop, &BezierSpline::SetLoop)
      .Property("ControlPointCount", &BezierSpline::ControlPointCount)
      .Property("CurveCount", &BezierSpline::CurveCount)
      .Method("Reset", &BezierSpline::Reset)
      .Method("AddCurve", &BezierSpline::AddCurve)
      .Method("GetControlPoint", &BezierSpline::GetControlPoint)
      .Method("SetControlPoint", &BezierSpline::SetControlPoint)
      .Method("GetControlPointMode", &BezierSpline::GetControlPointMode)
      .Method("SetControlPointMode", &BezierSpline::SetControlPointMode);
}

}  // namespace Halcyra
