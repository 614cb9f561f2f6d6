#pragma once

#include <cstdint>

#include "engine/base/Quaternion.h"

namespace Vell {

/// A small generator of random numbers whose sequence is the same on every machine. Not for secrets.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state(seed) {}

  uint32_t NextBits();
  /// From 0 up to, but not including, 1.
  float Value();
  /// Between two numbers.
  float Range(float min, float max);
  /// From `min` up to, but not including, `max`; `min` when they are equal.
  int Range(int min, int max);
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Quaternion Rotation();

 private:
  uint64_t state;
};

/// The main thread's shared generator. Every run differs until `SetSeed` is called.
class Random {
 public:
  static RandomSource& Source();
  /// Starts the sequence again from a seed, so that the same calls give the same numbers on every machine.
  static void SetSeed(uint64_t seed) { Source() = RandomSource(seed); }

  /// From 0 up to, but not including, 1.
  static float Value() { return Source().Value(); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static int Range(int min, int max) { return Source().Range(min, max); }
  /// A point anywhere in the circle of radius 1, each area as likely as another.
  static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
  /// A point anywhere in the ball of radius 1, each volume as likely as another.
  static Vector3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
  /// A direction of length 1, every direction as likely as another.
  static Vector3 OnUnitSphere() { return Source().OnUnitSphere(); }
  /// A rotation of any direction and any roll about it.
  static Quaternion Rotation() { return Source().Rotation(); }
};

}  // namespace Vell
