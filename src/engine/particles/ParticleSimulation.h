#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace Vell {

class Transform;

/// One particle, in its system's space.
struct Particle {
  /// From 0 at its birth to 1 at its death.
  float LifeShare() const { return age / lifetime; }

  Vector3 position;
  Vector3 velocity;
  Color color;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
};

/// The births, flight and deaths of one system's particles.
class ParticleSimulation {
 public:
  /// The settings outlive it.
  explicit ParticleSimulation(const ParticleSettings& settings) : settings(settings) {}

  /// Begins the first cycle, after the start delay. Living particles stay.
  void StartEmitting(const Transform& emitter);
  void StopEmitting() { isEmitting = false; }
  bool IsEmitting() const { return isEmitting; }
  /// Seconds into the present cycle; below 0 during the start delay.
  float CycleTime() const { return cycleTime; }

  /// A long time is taken in several steps.
  void Advance(float seconds, const Transform& emitter);
  void Emit(int count, const Transform& emitter);
  void Clear() { particles.clear(); }

  /// The oldest first.
  std::span<const Particle> Particles() const { return particles; }

 private:
  /// One step's length, and the emitter's way through it.
  struct Step {
    float seconds;
    const Transform& emitter;
    Vector3 lagAtStart;  ///< From where the emitter is now to where it was.
    Vector3 lagAtEnd;
    Vector3 acceleration;
  };

  void EmitDuring(const Step& step);
  void EmitSteadily(const Step& step, float from, float seconds);
  /// Adds a particle that was born that many seconds into the step.
  void Bear(const Step& step, float moment);
  void Move(Particle& particle, const Step& step, float seconds) const;
  int Room() const { return settings.maxParticles - static_cast<int>(particles.size()); }

  const ParticleSettings& settings;
  std::vector<Particle> particles;
  RandomSource random{Random::Source().NextBits()};
  Vector3 lastPosition;
  float cycleTime = 0;
  float owed = 0;  ///< The part of a particle that the rates have built up.
  bool isEmitting = false;
};

}  // namespace Vell
