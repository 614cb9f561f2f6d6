/*
 * Builds and evaluates a tone curve from three power segments that meet with matching heights and
 * slopes. Init turns the user's strengths and lengths into join points, and InitSegments fits the
 * segments to them in units of the white point. Eval and GetUniforms only read that result, so
 * Init has to run first; until then the segments are identity lines.
 */
#include "environment/postprocessing/KyrnFilmicCurve.h"

#include <algorithm>
#include <cmath>

namespace Halcyra {

using namespace Vell;

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// The slope and intercept of the line through two points; a vertical line counts as slope 1.
void AsSlopeIntercept(float& m, float& b, float x0, float x1, float y0, float y1) {
  const float dy = y1 - y0;
  const float dx = x1 - x0;
  m = dx == 0 ? 1 : dy / dx;
  b = y0 - x0 * m;
}

/// The slope of (m x + b)^gamma at x.
float EvalDerivativeLinearGamma(float m, float b, float g, float x) { return g * m * std::pow(m * x + b, g - 1); }

/// The power curve through (x, y) that has slope m there.
void SolveAB(float& lnA, float& B, float x0, float y0, float m) {
  // For y = A x^B the slope is B y / x, which gives B; taking logarithms at the point then gives
  // ln A.
  B = m * x0 / y0;
  lnA = std::log(y0) - B * std::log(x0);
}

}  // namespace

float KyrnFilmicCurve::Segment::Eval(float x) const {
  const float at = (x - offsetX) * scaleX;
  // The logarithm needs a positive argument; at or below 0 the segment stays at its offset.
  const float y = at > 0 ? std::exp(lnA + B * std::log(at)) : 0;
  return y * scaleY + offsetY;
}

void KyrnFilmicCurve::Init(float toeStrength, float toeLength, float shoulderStrength, float shoulderLength,
                           float shoulderAngle, float gamma) {
  DirectParams params{};
  params.x0 = std::pow(Clamp01(toeLength), 2.2F) * 0.5F;
  params.y0 = (1 - Clamp01(toeStrength)) * params.x0;
  // The same amount is added to x and y, so the middle has slope 1 before scaling. Keeping the
  // strength off 0 and 1 leaves both the middle and the shoulder some height.
  const float remaining = (1 - std::clamp(shoulderStrength, 0.00001F, 0.99999F)) * (1 - params.y0);
  params.x1 = params.x0 + remaining;
  params.y1 = params.y0 + remaining;
  const float length = std::max(shoulderLength, 0.0F);
  // With a toe length and shoulder length of 0.5 and the other strengths and angle at 0, x0 and y0
  // are about 0.109 and W is 2^0.5, about 1.414.
  params.W = params.x0 + (1 - params.y0) + std::exp2(length) - 1;
  params.overshootX = params.W * 2 * Clamp01(shoulderAngle) * length;
  params.overshootY = 0.5F * Clamp01(shoulderAngle) * length;
  params.gamma = std::max(gamma, 0.00001F);
  InitSegments(params);
}

void KyrnFilmicCurve::InitSegments(const DirectParams& params) {
  whitePoint = params.W;
  inverseWhitePoint = 1 / params.W;
  const float nx0 = params.x0 / params.W;
  const float nx1 = params.x1 / params.W;
  x0 = nx0;
  x1 = nx1;
  const float overshootX = params.overshootX / params.W;
  const float g = params.gamma;

  float m = 0;
  float b = 0;
  AsSlopeIntercept(m, b, nx0, nx1, params.y0, params.y1);
  Segment& toe = segments[0];
  Segment& mid = segments[1];
  Segment& shoulder = segments[2];
  // The line raised to gamma, rewritten in segment form: (m x + b)^g = exp(g ln m + g ln(x + b /
  // m)).
  mid = {-(b / m), 0, 1, 1, g * std::log(m), g};

  const float toeM = EvalDerivativeLinearGamma(m, b, g, nx0);
  const float shoulderM = EvalDerivativeLinearGamma(m, b, g, nx1);
  // The floors keep SolveAB from dividing by 0 or taking its logarithm, as a toe strength of 1
  // would otherwise cause.
  const float y0 = std::max(std::pow(params.y0, g), 0.00001F);
  const float y1 = std::max(std::pow(params.y1, g), 0.00001F);
  const float overshootHeight = std::pow(1 + params.overshootY, g) - 1;

  toe = {};
  SolveAB(toe.lnA, toe.B, nx0, y0, toeM);

  const float shoulderX = (1 + overshootX) - nx1;
  const float shoulderY = (1 + overshootHeight) - y1;
  // The shoulder is a toe turned by half a circle around the overshoot point. Both axes flip, so
  // the slope at the join keeps its sign.
  shoulder = {1 + overshootX, 1 + overshootHeight, -1, -1, 0, 0};
  SolveAB(shoulder.lnA, shoulder.B, shoulderX, shoulderY, shoulderM);

  // Scaled so that the white point maps to 1.
  const float invScale = 1 / shoulder.Eval(1);
  // All three segments take the same factor, or the joins would break.
  for (Segment& segment : segments) {
    segment.offsetY *= invScale;
    segment.scaleY *= invScale;
  }
}

float KyrnFilmicCurve::Eval(float x) const {
  const float normX = x * inverseWhitePoint;
  // An x exactly on a join belongs to the later segment. Negative input falls in the toe and gives
  // 0.
  const size_t index = normX < x0 ? 0 : normX < x1 ? 1 : 2;
  return segments[index].Eval(normX);
}

KyrnFilmicCurve::Uniforms KyrnFilmicCurve::GetUniforms() const {
  const auto a = [](const Segment& s) { return Vector4(s.offsetX, s.offsetY, s.scaleX, s.scaleY); };
  const auto b = [](const Segment& s) { return Vector4(s.lnA, s.B, 0, 0); };
  // The join points are shares of the white point, so x must be multiplied by the first component
  // before it is compared with them, as Eval does.
  return {{inverseWhitePoint, x0, x1, 0},
          a(segments[0]),
          b(segments[0]),
          a(segments[1]),
          b(segments[1]),
          a(segments[2]),
          b(segments[2])};
}

}  // namespace Halcyra
