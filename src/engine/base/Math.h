#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Single-precision scalar helpers. Angles are in degrees unless a name says otherwise.
namespace Vell::Math {

/// Half a turn in radians.
inline constexpr float Pi = 3.14159265358979323846F;
/// Multiplies degrees into radians.
inline constexpr float Deg2Rad = Pi / 180;
/// Multiplies radians into degrees.
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive number.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
/// A length below which a vector has no usable direction.
inline constexpr float NegligibleLength = 1e-5F;

/// Limits a value to a range. A reversed range is allowed: the lower limit is tested first.
constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
/// Limits a value to the range from `low` to `high`. A reversed range is allowed: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
/// Limits a value to the range from 0 to 1.
constexpr float Clamp01(float value) { return Clamp(value, 0.0F, 1.0F); }

/// Blends two values: `from` at `t` = 0, `to` at 1, and further along the same line beyond them.
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// Blends two values; `t` is limited to 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where a value lies between two others, limited to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0F : -1.0F; }

/// Wraps a value into 0..length.
float Repeat(float value, float length);
/// Goes from 0 to `length` and back as the value grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, above -180 and up to 180.
float DeltaAngle(float from, float to);
/// Blends two angles the short way round.
float LerpAngle(float from, float to, float t);
/// Steps towards a target without passing it.
float MoveTowards(float current, float target, float maxDelta);
/// Turns an angle towards a target the short way round by at most `maxDelta` degrees, without passing it.
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Blends two values, easing in and out.
float SmoothStep(float from, float to, float t);
/// One step of a critically damped spring that reaches its target in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Whether two numbers differ by no more than rounding, relative to their size.
bool Approximately(float a, float b);

/// The nearest whole number; halves go to the even one.
inline float RoundHalfEven(float value) { return std::nearbyint(value); }

/// The one float-to-integer conversion: truncates, saturates at the type's limits and gives 0 for NaN.
template <class Integer = int>
constexpr Integer ToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : Integer{0};
}
/// Rounds halves to the even number.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

/// The sum of two ints, held to the int range rather than wrapping round: for orders and counts that scripts and
/// templates may push to the ends of the range.
constexpr int AddSaturated(int a, int b) {
  const int64_t sum = int64_t{a} + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

/// Whether the value is 1, 2, 4, 8 and so on; false for 0 and below.
constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
/// The smallest power of two that is not below the value, at most 2^30; 0 for values below 1.
int NextPowerOfTwo(int value);

/// Converts one colour channel from sRGB to linear light.
float GammaToLinear(float value);
float LinearToGamma(float value);

/// Smooth, repeatable gradient noise in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace Vell::Math
