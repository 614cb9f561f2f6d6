/*
 * Draws numbers, points and rotations from one 64-bit state that `NextBits` advances. Since each
 * draw moves that state, changing the number or order of draws changes everything that follows for
 * a given seed.
 */
#include "engine/base/Random.h"

#include <random>

namespace Vell {

uint32_t RandomSource::NextBits() {
  // SplitMix64: any seed is a good one, also 0.
  uint64_t bits = state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EBU;
  return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

// A float holds 24 bits exactly, so the largest result stays just below 1.
float RandomSource::Value() { return static_cast<float>(NextBits() >> 8) / (1 << 24); }

float RandomSource::Range(float min, float max) { return Math::LerpUnclamped(min, max, Value()); }

int RandomSource::Range(int min, int max) {
  // The span may exceed an int, hence 64 bits. Scaling replaces a remainder: bits of 2^31 with a
  // span of 10 give offset 5.
  const int64_t span = int64_t{max} - min;
  const auto offset = static_cast<int64_t>(NextBits() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector2 RandomSource::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * Math::Pi);
  // Area grows with the square of the radius: a quarter of it lies within 0.5, the root of 0.25.
  return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
  const float radius = std::cbrt(Value());
  return OnUnitSphere() * radius;
}

Vector3 RandomSource::OnUnitSphere() {
  // Bands of equal height on a sphere have equal area, so an even height gives even directions.
  const float height = Range(-1.0F, 1.0F);
  const float angle = Range(0.0F, 2 * Math::Pi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomSource::Rotation() {
  const Quaternion aim = Quaternion::FromToRotation(Vector3::Forward, OnUnitSphere());
  // The roll about z comes first, then the aim.
  return aim * Quaternion::AngleAxis(Range(0.0F, 360.0F), Vector3::Forward);
}

RandomSource& Random::Source() {
  static RandomSource source(std::random_device{}());
  return source;
}

}  // namespace Vell
