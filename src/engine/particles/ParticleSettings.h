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

  float time = 0;            ///< Seconds into the cycle.
  ParticleRange count = 10;  ///< How many are born.
};

/// The form of an emitter's shape.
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

  EmitterKind kind = EmitterKind::Cone;  ///< The form that particles are born on.
  float radius = 0;                      ///< Of a cone's disc, a sphere or a circle; 0 is a point.
  float angle = 25;                      ///< Degrees between a cone's axis and its side.
  Vector3 size = Vector3::One;           ///< Of a box.
  bool fromEdge = false;                 ///< Whether round shapes use only their rim or surface.
  Quaternion rotation;                   ///< Turns the shape within its system's space.
};

/// Where particles live once they are born.
enum class ParticleSpace {
  Local,  ///< Particles move with their system.
  World,  ///< They stay behind.
};

/// All that is authored about a particle system. Times are in seconds, angles in degrees.
struct ParticleSettings {
  float duration = 5;                          ///< Of one cycle of emission.
  bool loop = true;                            ///< Whether emission starts another cycle when one ends.
  bool prewarm = false;                        ///< A looping system starts as if one cycle had passed.
  bool playOnEnable = true;                    ///< Whether it starts playing as soon as it is enabled.
  bool unscaledTime = false;                   ///< Whether it follows real time rather than scaled time.
  ParticleRange startDelay;                    ///< Seconds from playing to the first birth.
  ParticleSpace space = ParticleSpace::Local;  ///< Whether living particles follow their system as it moves.
  int maxParticles = 1000;                     ///< No more are born while this many live.
  int seed = 0;                                ///< Any but 0 makes every run the same.

  bool emitting = true;               ///< Whether it gives birth at all; the particles that live go on.
  ParticleRange rate = 10;            ///< Births in a second.
  float ratePerDistance = 0;          ///< Births for each unit that the system moves.
  std::vector<ParticleBurst> bursts;  ///< Particles born all at once at times of each cycle.
  EmitterShape shape;                 ///< Where particles are born and which way they fly.

  ParticleRange lifetime = 5;       ///< Seconds that each particle lives.
  ParticleRange speed = 5;          ///< Units a second that each particle is born with.
  ParticleRange size = 1;           ///< The width of each particle at birth, in units.
  ParticleRange angle;              ///< The turn of each particle at birth.
  ParticleRange spin;               ///< In a second.
  Color color = Color::White;       ///< The colour of each particle at birth.
  std::optional<Color> otherColor;  ///< Each particle draws a colour between the two.

  float gravity = 0;            ///< As a share of the earth's.
  Vector3 acceleration;         ///< Along the world's axes.
  float drag = 0;               ///< How fast speed dies away, in a second.
  AnimationCurve sizeOverLife;  ///< Scales the size, unless it has no keys.
  Gradient
      colorOverLife;  ///< Multiplies the colour over each particle's life, by the share of the life that has passed.
};

}  // namespace Vell
