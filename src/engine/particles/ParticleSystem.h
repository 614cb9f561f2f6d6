#pragma once

#include "engine/application/FrameWorker.h"
#include "engine/object/Behaviour.h"
#include "engine/particles/ParticleSimulation.h"

namespace Vell {

/// Emits and moves particles, which the `ParticleRenderer` on its object draws. Disabling it clears them.
/// `withChildren` passes a command on to the active systems below it. Its settings may change at any time.
class ParticleSystem final : public Behaviour, private FrameWorker, public ParticleSettings {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Scales the time of every step but those of `Simulate`.
  float SimulationSpeed() const { return simulationSpeed; }
  void SetSimulationSpeed(float value) { simulationSpeed = value; }

  /// Resumes after a pause; otherwise starts emitting, unless it already does.
  void Play(bool withChildren = true);
  /// Freezes the system and its particles where they are until `Play`.
  void Pause(bool withChildren = true);
  /// Stops emitting; the living particles run out.
  void Stop(bool withChildren = true);
  /// Removes the living particles.
  void Clear(bool withChildren = true);
  /// Advances by that many seconds now, from an empty start if asked, and leaves the system paused.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  /// Adds particles now, emitting or not.
  void Emit(int count);

  /// Whether `Pause` or `Simulate` froze the system.
  bool IsPaused() const { return isPaused; }
  /// Whether it is making new particles: from `Play` until `Stop`, or the end of a cycle that does not loop.
  bool IsEmitting() const { return simulation.IsEmitting(); }
  /// Whether it emits or has living particles.
  bool IsAlive() const { return IsEmitting() || ParticleCount() > 0; }
  /// Whether it emits or has living particles, and is not paused.
  bool IsPlaying() const { return IsAlive() && !isPaused; }
  /// Whether it neither emits nor has living particles, and is not paused.
  bool IsStopped() const { return !IsAlive() && !isPaused; }
  /// Seconds into the present cycle.
  float Time() const { return std::max(simulation.CycleTime(), 0.0f); }

  /// How many particles are alive now.
  int ParticleCount() const { return static_cast<int>(Particles().size()); }
  std::span<const Particle> Particles() const { return simulation.Particles(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Work() override;

  void ForEachSystem(bool withChildren, FunctionRef<void(ParticleSystem&)> visit);
  void Start();

  float simulationSpeed = 1;
  ParticleSimulation simulation{*this};
  bool isPaused = false;
  bool hasStarted = false;
};

}  // namespace Vell
