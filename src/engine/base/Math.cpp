/*
 * Wraps, steps, blends and eases single floats and angles in degrees, converts colour channels and
 * makes gradient noise. The angle functions rest on DeltaAngle, which rests on Repeat, and so work
 * on the shortest turn. Nothing is kept between calls: a spring's velocity lives with the caller,
 * who passes it back at each step.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <bit>

namespace Vell::Math {
namespace {

/// The slope that the lattice point (x, y) contributes at an offset from it.
float LatticeSlope(int x, int y, float dx, float dy) {
  // Unsigned products wrap round where signed ones could overflow. The two lowest bits of the hash
  // then pick one of four diagonal slopes.
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1U ^ static_cast<uint32_t>(y) * 0x85EBCA77U;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
  hash ^= hash >> 13;
  return ((hash & 1) != 0 ? dx : -dx) + ((hash & 2) != 0 ? dy : -dy);
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Repeat(float value, float length) {
  if (length == 0) return 0;
  // Rounding can yield `length` itself: -1e-9 with a length of 360 has the floor -1, and the sum
  // rounds to 360.
  return Clamp(value - std::floor(value / length) * length, 0.0F, length);
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // The last step returns `target` as given, so the result can jump by whole turns: from 350
  // towards 10, a limit of 5 gives 355 and a limit of 30 gives 10.
  return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, 1e-4F);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  // Limiting the distance limits the speed; the spring then heads for `current - offset`, which is
  // nearer than a far target.
  const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
  const float drift = (velocity + frequency * offset) * deltaTime;
  const float next = current - offset + (offset + drift) * decay;
  // True when `next` lies beyond the target as seen from `current`; the spring then stops dead on
  // the target.
  const bool overshoots = (target - current) * (next - target) > 0;
  velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
  return overshoots ? target : next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
  // The equality test is needed for equal infinities, whose difference is NaN.
  return a == b || std::abs(a - b) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}

int NextPowerOfTwo(int value) {
  // The cap keeps the result within int: above 2^30 the next power would be 2^31.
  return value < 1 ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::min(value, 1 << 30))));
}

float GammaToLinear(float value) {
  return value <= 0.04045F ? value / 12.92F : std::pow((value + 0.055F) / 1.055F, 2.4F);
}

float LinearToGamma(float value) {
  return value <= 0.0031308F ? value * 12.92F : 1.055F * std::pow(value, 1 / 2.4F) - 0.055F;
}

float PerlinNoise(float x, float y) {
  const float dx = x - std::floor(x);
  const float dy = y - std::floor(y);
  // The mask repeats the noise every 256 units and takes negative cells too; masking again after
  // the step makes cell 255 meet cell 0 without a seam.
  const auto slope = [&](int right, int up) {
    return LatticeSlope(((FloorToInt(x) & 255) + right) & 255, ((FloorToInt(y) & 255) + up) & 255,
                        dx - static_cast<float>(right), dy - static_cast<float>(up));
  };
  const float bottom = LerpUnclamped(slope(0, 0), slope(1, 0), Fade(dx));
  const float top = LerpUnclamped(slope(0, 1), slope(1, 1), Fade(dx));
  return 0.5F + 0.5F * LerpUnclamped(bottom, top, Fade(dy));
}

}  // namespace Vell::Math
