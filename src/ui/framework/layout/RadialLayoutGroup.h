#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Halcyra {

/// Places its children on a circle around its pivot, one step of angle apart, and centres their anchors and pivots.
class RadialLayoutGroup final : public Vell::UI::LayoutGroup {
 public:
  static void Describe(Vell::TypeBuilder<RadialLayoutGroup>& type);

  /// The circle's radius, in units.
  float Distance() const { return distance; }
  void SetDistance(float value) { Change(distance, value); }
  /// The span (`maxAngle` − `minAngle`, degrees) is shared out evenly among the children; the first sits at
  /// `startAngle`, counted anticlockwise from the right.
  float MinAngle() const { return minAngle; }
  void SetMinAngle(float value) { Change(minAngle, value); }
  /// Less `MinAngle`, the span in degrees that the children share; only the difference counts.
  float MaxAngle() const { return maxAngle; }
  void SetMaxAngle(float value) { Change(maxAngle, value); }
  /// Where the first child sits, in degrees anticlockwise from the right.
  float StartAngle() const { return startAngle; }
  void SetStartAngle(float value) { Change(startAngle, value); }

  void CalculateLayoutInputVertical() override {}
  void SetLayoutHorizontal() override { CalculateRadial(); }
  void SetLayoutVertical() override { CalculateRadial(); }
  /// Puts every child in its place on the circle.
  void CalculateRadial();

 private:
  float distance = 0;
  float minAngle = 0;
  float maxAngle = 0;
  float startAngle = 0;
};

}  // namespace Halcyra
