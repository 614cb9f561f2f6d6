/*
 * Turns grading settings into factors and offsets for a shader, and packs colours into 32 bits.
 * The functions keep no state. White balance goes from a chromaticity through cone responses to a
 * ratio of white points, while lift, gamma and gain share one helper.
 */
#include "environment/postprocessing/KyrnColorUtilities.h"

#include <algorithm>

#include "engine/base/Math.h"

namespace Halcyra::KyrnColorUtilities {

using namespace Vell;

namespace {

float Luminance(const Vector4& color) { return 0.2126F * color.x + 0.7152F * color.y + 0.0722F * color.z; }

/// The colour less its luminance, plus the offset and a constant.
Vector3 AroundLuminance(const Vector4& color, float constant) {
  // The luminance weights add up to 1, so the result's own luminance is the offset plus the
  // constant. A neutral (1, 1, 1, 0) becomes 0 as lift and 1 as gain.
  const float shift = color.w + constant - Luminance(color);
  return {color.x + shift, color.y + shift, color.z + shift};
}

/// One channel of a packed colour.
uint32_t Channel(float value) { return static_cast<uint32_t>(std::clamp(Math::ToInt(value * 255), 0, 255)); }

}  // namespace

float StandardIlluminantY(float x) { return 2.87F * x - 3 * x * x - 0.27509508F; }

Vector3 CIExyToLMS(float x, float y) {
  const float bigY = 1;
  const float bigX = bigY * x / y;
  const float bigZ = bigY * (1 - x - y) / y;
  const float l = 0.7328F * bigX + 0.4296F * bigY - 0.1624F * bigZ;
  const float m = -0.7036F * bigX + 1.6975F * bigY + 0.0061F * bigZ;
  const float s = 0.0030F * bigX + 0.0136F * bigY + 0.9834F * bigZ;
  return {l, m, s};
}

Vector3 ComputeColorBalance(float temperature, float tint) {
  const float t1 = temperature / 60;
  const float t2 = tint / 60;
  // A temperature of 60 lowers x to 0.26271, a bluer target, and dividing by its larger blue
  // response gives about 0.64, which warms the picture.
  const float x = 0.31271F - t1 * (t1 < 0 ? 0.1F : 0.05F);
  const float y = StandardIlluminantY(x) + t2 * 0.05F;
  const Vector3 white{0.949237F, 1.03542F, 1.08728F};  // D65 as cone responses
  const Vector3 target = CIExyToLMS(x, y);
  return {white.x / target.x, white.y / target.y, white.z / target.z};
}

Vector3 ColorToLift(const Vector4& color) { return AroundLuminance(color, 0); }

Vector3 ColorToInverseGamma(const Vector4& color) {
  const Vector3 gamma = AroundLuminance(color, 1);
  // The floor keeps a very negative offset from dividing by zero or flipping the sign.
  return {1 / std::max(gamma.x, 0.001F), 1 / std::max(gamma.y, 0.001F), 1 / std::max(gamma.z, 0.001F)};
}

Vector3 ColorToGain(const Vector4& color) { return AroundLuminance(color, 1); }

uint32_t ToHex(const Color& color) {
  // Packing loses precision: 0.5 is stored as 127 and unpacks as about 0.498.
  return Channel(color.a) << 24U | Channel(color.r) << 16U | Channel(color.g) << 8U | Channel(color.b);
}

Color ToRGBA(uint32_t hex) {
  const auto channel = [hex](unsigned shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace Halcyra::KyrnColorUtilities
