#pragma once

#include <array>

#include "engine/base/Vector4.h"

namespace Halcyra {

/// A filmic tone curve in three pieces: a power toe, a straight middle and a power shoulder that reaches 1 at the
/// white point. The colour grading's tone-curve parameters describe one; the picture does not use it.
class KyrnFilmicCurve {
 public:
  /// One piece: exp(lnA + B ln((x - offsetX) scaleX)) scaleY + offsetY where the argument is positive, else offsetY.
  struct Segment {
    float Eval(float x) const;

    float offsetX = 0;
    float offsetY = 0;
    float scaleX = 1;
    float scaleY = 1;
    float lnA = 0;
    float B = 1;
  };

  /// What a shader needs to evaluate the curve.
  struct Uniforms {
    Vell::Vector4 curve;  ///< 1 / white point, x0, x1, 0.
    Vell::Vector4 toeSegmentA, toeSegmentB;
    Vell::Vector4 midSegmentA, midSegmentB;
    Vell::Vector4 shoSegmentA, shoSegmentB;
  };

  /// Builds the curve. Strengths, the toe's length and the angle run from 0 to 1; the shoulder's length is at least 0
  /// and gamma at least 0.00001.
  void Init(float toeStrength, float toeLength, float shoulderStrength, float shoulderLength, float shoulderAngle,
            float gamma);

  /// The curve at x, which reaches 1 at the white point.
  float Eval(float x) const;

  Uniforms GetUniforms() const;

  float whitePoint = 1;
  float inverseWhitePoint = 1;
  float x0 = 0.25F;                   ///< Where the toe ends, as a share of the white point.
  float x1 = 0.75F;                   ///< Where the shoulder starts, as a share of the white point.
  std::array<Segment, 3> segments{};  ///< Toe, middle and shoulder.

 private:
  /// The curve as its direct parameters describe it: where the pieces meet, the white point and the overshoot.
  struct DirectParams {
    float x0, y0, x1, y1, W, overshootX, overshootY, gamma;
  };

  void InitSegments(const DirectParams& params);
};

}  // namespace Halcyra
