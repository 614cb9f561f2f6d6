#pragma once

#include <vector>

#include "scene/splines/Spline.h"

namespace Halcyra {

/// How the two handles of a joint are tied together.
enum class PointMode {
  Free,      ///< Each handle goes its own way.
  Aligned,   ///< Opposite directions, each with its own length.
  Mirrored,  ///< Opposite directions and the same length.
};

/// A chain of cubic Bezier curves in its object's space. Every third point is a joint; the two between are handles.
/// It has no points until a template gives them or it is reset, and asking for one that it lacks throws.
class BezierSpline final : public Spline {
 public:
  static void Describe(Vell::TypeBuilder<BezierSpline>& type);

  /// Makes it one straight curve.
  void Reset();
  /// Appends a curve that carries on in the last one's direction.
  void AddCurve();

  bool Loop() const { return loop; }
  /// Switching it on joins the ends.
  void SetLoop(bool value);
  /// Joints and handles together: three per curve and one more.
  int ControlPointCount() const { return static_cast<int>(points.size()); }
  /// How many cubic curves the chain has; 0 without points.
  int CurveCount() const { return (ControlPointCount() - 1) / 3; }

  /// A point in the object's space, counted from 0; throws for one it lacks.
  Vell::Vector3 GetControlPoint(int index) const;
  /// A joint takes its handles along.
  void SetControlPoint(int index, Vell::Vector3 point);
  /// How the handles of the point's joint are tied; throws for a point it lacks.
  PointMode GetControlPointMode(int index) const;
  /// Ties the handles of the point's joint in that way, moving the handle opposite the point to match; the ends of a
  /// loop share one mode.
  void SetControlPointMode(int index, PointMode mode);

  Vell::Vector3 GetPoint(float t) const override;
  Vell::Vector3 GetVelocity(float t) const override;

 private:
  /// The four points of one curve, and how far along it.
  struct Place {
    const Vell::Vector3* curve;
    float t;
  };

  Place Locate(float t) const;
  void RequireCurve() const;
  /// The mode that a joint shares with its handles.
  int ModeIndex(int index) const;
  void EnforceMode(int index);

  std::vector<Vell::Vector3> points;  ///< Joints and handles, in the object's space.
  std::vector<PointMode> modes;       ///< One per joint.
  bool loop = false;                  ///< The last joint is the first, so that the path closes.
};

}  // namespace Halcyra
