/*
 * Turns commands and frame steps into calls on `simulation`, which holds the particles. Most
 * commands go through ForEachSystem and so can reach the systems below as well; Emit acts on this
 * one alone. Each frame Work advances the simulation while IsPlaying holds. Two flags steer Play:
 * isPaused halts Work without touching the simulation, and hasStarted tells a paused run from one
 * that never began. Disabling ends the run and resets both.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/application/Time.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

// With children, the visits come from the search alone. Its callback returns false so that the
// search goes on past the first system found.
void ParticleSystem::ForEachSystem(bool withChildren, FunctionRef<void(ParticleSystem&)> visit) {
  if (!withChildren) return visit(*this);
  GetGameObject().SearchChildren(TypeOf<ParticleSystem>(), false, [&](Component& system) {
    visit(static_cast<ParticleSystem&>(system));
    return false;
  });
}

void ParticleSystem::Start() {
  hasStarted = true;
  simulation.StartEmitting(GetTransform());
}

void ParticleSystem::Play(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    // The pause is cleared whatever hasStarted says. A system frozen after its start merely thaws;
    // one paused before it ever started goes on to Start below.
    const bool resumes = std::exchange(system.isPaused, false) && system.hasStarted;
    if (!resumes && !system.IsEmitting() && system.IsActiveAndEnabled()) system.Start();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system.isPaused = true; });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    // Work skips a paused system, so a pause left in place would keep the remaining particles from
    // running out.
    system.isPaused = false;
    system.simulation.StopEmitting();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEachSystem(withChildren, [](ParticleSystem& system) { system.simulation.Clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  ForEachSystem(withChildren, [&](ParticleSystem& system) {
    // Clearing comes before Start, so that no old particle mixes with the new run. Without
    // `restart` the seconds are added to the present state.
    if (restart) {
      system.simulation.Clear();
      system.Start();
    }
    system.simulation.Advance(seconds, system.GetTransform());
    // Work now leaves the result alone. After a restart and 2 simulated seconds, Play goes on from
    // there, since Start has set hasStarted.
    system.isPaused = true;
  });
}

void ParticleSystem::Emit(int count) { simulation.Emit(count, GetTransform()); }

void ParticleSystem::OnEnable() {
  JoinFrame(*this, FrameWork::Effects);
  // Each system below has its own playOnEnable, so the command is not passed on.
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  Stop(false);
  Clear(false);
  // Otherwise a Pause while disabled would make the next Play thaw an empty system instead of
  // starting it.
  hasStarted = false;
}

void ParticleSystem::Work() {
  if (!IsPlaying()) return;
  // A frame of 0.02 seconds at a speed of 0.5 advances the particles by 0.01.
  simulation.Advance((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * simulationSpeed, GetTransform());
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  // The values after the method pointers repeat the header's default arguments, which a pointer to
  // a method does not carry, so both must change together. "Rate" is set from one number and reads
  // back the upper end of the range.
  type.Requires<ParticleRenderer>()
      .Field("duration", &ParticleSettings::duration)
      .Field("loop", &ParticleSettings::loop)
      .Field("prewarm", &ParticleSettings::prewarm)
      .Field("playOnEnable", &ParticleSettings::playOnEnable)
      .Field("unscaledTime", &ParticleSettings::unscaledTime)
      .Field("startDelay", &ParticleSettings::startDelay)
      .Field("space", &ParticleSettings::space)
      .Field("maxParticles", &ParticleSettings::maxParticles)
      .Field("seed", &ParticleSettings::seed)
      .Field("emitting", &ParticleSettings::emitting)
      .Field("rate", &ParticleSettings::rate)
      .Field("ratePerDistance", &ParticleSettings::ratePerDistance)
      .Field("bursts", &ParticleSettings::bursts)
      .Field("shape", &ParticleSettings::shape)
      .Field("lifetime", &ParticleSettings::lifetime)
      .Field("speed", &ParticleSettings::speed)
      .Field("size", &ParticleSettings::size)
      .Field("angle", &ParticleSettings::angle)
      .Field("spin", &ParticleSettings::spin)
      .Field("color", &ParticleSettings::color)
      .Field("otherColor", &ParticleSettings::otherColor)
      .Field("gravity", &ParticleSettings::gravity)
      .Field("acceleration", &ParticleSettings::acceleration)
      .Field("drag", &ParticleSettings::drag)
      .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
      .Field("colorOverLife", &ParticleSettings::colorOverLife)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
      .Property("SimulationSpeed", &ParticleSystem::simulationSpeed)
      .Property("Duration", [](ParticleSystem& system) { return system.duration; })
      .Property(
          "Loop", [](ParticleSystem& system) { return system.loop; },
          [](ParticleSystem& system, bool value) { system.loop = value; })
      .Property(
          "Color", [](ParticleSystem& system) { return system.color; },
          [](ParticleSystem& system, Color value) { system.color = value; })
      .Property(
          "Rate", [](ParticleSystem& system) { return system.rate.max; },
          [](ParticleSystem& system, float value) { system.rate = value; })
      .Property("IsPaused", &ParticleSystem::IsPaused)
      .Property("IsEmitting", &ParticleSystem::IsEmitting)
      .Property("IsAlive", &ParticleSystem::IsAlive)
      .Property("IsPlaying", &ParticleSystem::IsPlaying)
      .Property("IsStopped", &ParticleSystem::IsStopped)
      .Property("Time", &ParticleSystem::Time)
      .Property("ParticleCount", &ParticleSystem::ParticleCount)
      .Method("Play", &ParticleSystem::Play, true)
      .Method("Pause", &ParticleSystem::Pause, true)
      .Method("Stop", &ParticleSystem::Stop, true)
      .Method("Clear", &ParticleSystem::Clear, true)
      .Method("Simulate", &ParticleSystem::Simulate, true, true)
      .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace Vell
