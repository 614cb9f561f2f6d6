#pragma once

#include <vector>

#include "engine/application/FrameWorker.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/particles/EffectRenderer.h"

namespace Vell {

/// Draws a ribbon that faces the camera along the way its object has lately come. Disabling it clears the ribbon.
class TrailRenderer final : public EffectRenderer, private FrameWorker {
 public:
  static void Describe(TypeBuilder<TrailRenderer>& type);

  /// The seconds for which a place stays on the trail.
  float Time() const { return time; }
  void SetTime(float value) { time = value; }
  /// While this is off the trail no longer follows, and runs out.
  bool IsEmitting() const { return emitting; }
  void SetEmitting(bool value) { emitting = value; }

  /// Removes the ribbon at once; it grows again from where the object is.
  void Clear() { points.clear(); }
  /// How many places the ribbon passes through now.
  int PointCount() const { return static_cast<int>(points.size()); }

  Bounds WorldBounds() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    Vector3 position;
    float age = 0;
  };

  void Work() override;
  void Follow(const Vector3& position);
  void Expire();
  void Build(const CameraView& view, Geometry& geometry) const override;

  float time = 1;
  float width = 0.2f;              ///< In units of the world, before `widthOverLength` scales it.
  float spacing = 0.1f;            ///< The least distance between two points.
  AnimationCurve widthOverLength;  ///< Scales the width from the head (0) to the end (1), unless it has no keys.
  Gradient colorOverLength;        ///< The colour from the head (0) to the end (1); opaque white without keys.
  bool emitting = true;

  std::vector<Point> points;  ///< The oldest first.
};

}  // namespace Vell
