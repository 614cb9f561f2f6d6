#pragma once

#include <span>

namespace Vell {
struct ParticleSettings;
}

namespace Halcyra {

/// Estimates how much screen an effect's particles cover, from the systems' settings alone: a measure for artists
/// that compares effects, not a simulation.
class ParticleSystemUtil {
 public:
  /// The largest total of live particles times their size, at ten moments over the effect's run. Missing systems
  /// count for nothing.
  static float CaleParticleMaxTotalSize(std::span<const Vell::ParticleSettings* const> particelList);
  /// The live particles: the first burst's largest count, or else the mean rate, over the mean lifetime, at most the
  /// system's maximum; 0 when it does not emit.
  static int CalcParticleCountInPerSecond(const Vell::ParticleSettings& system);
  /// A particle's size that many seconds after the system starts.
  static float EvaluateParticlePlanSize(const Vell::ParticleSettings& system, float emitPassTime);
  /// The largest size a particle can reach.
  static float CalcParticlePlanMaxSize(const Vell::ParticleSettings& system);
  /// The mean start lifetime, in seconds.
  static float CalcParitcleAvgLifeTime(const Vell::ParticleSettings& system);
};

}  // namespace Halcyra
