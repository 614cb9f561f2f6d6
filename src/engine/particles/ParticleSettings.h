#pragma once

#include <optional>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Random.h"
#include "engine/reflect/Type.h"

namespace Vell {

class Json;
class LoadContext;

/// A constant, or two numbers between which each use draws its own.
struct ParticleRange {
  ParticleRange(float constant = 0) : min(constant), max(constant) {}
  ParticleRange(float min, float max) : min(min), max(max) {}

  float Draw(RandomSource& random) const { return min == max ? min : random.Range(min, max); }

  float min;
  float max;
};

void LoadValue(ParticleRange& range, const Json& json, LoadContext& context);

/// Particles born all at once, in each cycle.
struct ParticleBurst {
  static void Describe(TypeBuilder<ParticleBurst>& type);

  float time = 0;  ///< Seconds into the cycle.
  ParticleRange count = 10;
};

enum class EmitterKind {
  Cone,        ///< From a disc, spreading round +z.
  Sphere,      ///< Outwards.
  Hemisphere,  ///< Outwards, on the side of +z.
  Circle,      ///< Outwards in the plane of x and y.
  Box,         ///< Along +z.
};

/// Where particles are born and which way they fly, in their system's space.
struct EmitterShape {
  struct Start {
    Vector3 position;
    Vector3 direction;
  };

  static void Describe(TypeBuilder<EmitterShape>& type);

  Start Draw(RandomSource& random) const;

  EmitterKind kind = EmitterKind::Cone;
  float radius = 0;
  float angle = 25;             ///< Degrees between a cone's axis and its side.
  Vector3 size = Vector3::One;  ///< Of a box.
  bool fromEdge = false;        ///< Whether round shapes use only their rim or surface.
  Quaternion rotation;
};

enum class ParticleSpace {
  Local,  ///< Particles move with their system.
  World,  ///< They stay behind.
};

/// All that is authored about a particle system. Times are in seconds, angles in degrees.
struct ParticleSettings {
  float duration = 5;  ///< Of one cycle of emission.
  bool loop = true;
  bool prewarm = false;  ///< A looping system starts as if one cycle had passed.
  bool playOnEnable = true;
  bool unscaledTime = false;
  ParticleRange startDelay;
  ParticleSpace space = ParticleSpace::Local;
  int maxParticles = 1000;
  int seed = 0;  ///< Any but 0 makes every run the same.

  bool emitting = true;
  ParticleRange rate = 10;  ///< Births in a second.
  float ratePerDistance = 0;
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;

  ParticleRange lifetime = 5;
  ParticleRange speed = 5;
  ParticleRange size = 1;
  ParticleRange angle;
  ParticleRange spin;  ///< In a second.
  Color color = Color::White;
  std::optional<Color> otherColor;  ///< Each particle draws a colour between the two.

  float gravity = 0;            ///< As a share of the earth's.
  Vector3 acceleration;         ///< Along the world's axes.
  float drag = 0;               ///< How fast speed dies away, in a second.
  AnimationCurve sizeOverLife;  ///< Scales the size, unless it has no keys.
  Gradient colorOverLife;
};

}  // namespace Vell
