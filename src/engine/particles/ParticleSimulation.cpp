/*
 * Moves one system's particles through time and decides when new ones are born. Advance cuts the
 * time into steps; in each it moves the living, removes the dead and then lets EmitDuring add
 * bursts and steady births. Each birth goes through Bear, which places the particle at its exact
 * moment and moves it through the rest of the step. StartEmitting must come before births over
 * time, while Emit works without it.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>

#include "engine/object/Transform.h"

namespace Vell {
namespace {

constexpr float earthGravity = 9.81f;
constexpr float longestStep = 1.0f / 30;
constexpr int mostSteps = 300;
constexpr float shortestCycle = 0.01f;
/// A longer advance is cut to this.
constexpr float longestAdvance = 600;

}  // namespace

void ParticleSimulation::StartEmitting(const Transform& emitter) {
  // Reseeding comes before the start delay is drawn, so a seeded run repeats its delay as well.
  if (settings.seed != 0) random = RandomSource(settings.seed);
  isEmitting = true;
  owed = 0;
  // Set before any prewarming, so that a jump made before the start does not count as distance
  // travelled.
  lastPosition = emitter.Position();
  const bool prewarms = settings.prewarm && settings.loop;
  // A delay is time below 0: a delay of 2 starts the cycle at -2. Prewarming skips it.
  cycleTime = prewarms ? 0 : -std::max(settings.startDelay.Draw(random), 0.0f);
  if (prewarms) Advance(settings.duration, emitter);
}

void ParticleSimulation::Advance(float seconds, const Transform& emitter) {
  // Written this way round so that NaN is turned away too.
  if (!(seconds > 0)) return;
  seconds = std::min(seconds, longestAdvance);
  Vector3 acceleration = settings.acceleration + Vector3::Down * (settings.gravity * earthGravity);
  // Local particles are moved in the system's own axes, so the pull is turned into them to keep
  // pointing down in the world.
  if (settings.space == ParticleSpace::Local) acceleration = emitter.InverseTransformDirection(acceleration);
  const Vector3 lag = std::exchange(lastPosition, emitter.Position()) - emitter.Position();

  // 0.05 seconds make 2 steps of 0.025. Beyond 10 seconds the count stays at 300 and the steps
  // grow longer instead.
  const int count = std::clamp(Math::CeilToInt(seconds / longestStep), 1, mostSteps);
  const float share = 1 / static_cast<float>(count);
  for (int i = count; i > 0; --i) {
    const float left = static_cast<float>(i) * share;
    // With 2 steps the lag runs from the whole way to half, then from half to 0.
    const Step step{seconds * share, emitter, lag * left, lag * (left - share), acceleration};
    // The living move before births, because Bear moves newborns itself; the dead go first as
    // well, to free room.
    for (Particle& particle : particles) Move(particle, step, step.seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    EmitDuring(step);
  }
}

void ParticleSimulation::Move(Particle& particle, const Step& step, float seconds) const {
  const Vector3 before = particle.velocity;
  // Dividing by the drag slows a particle without ever reversing it: speed 10 with drag 2 over 0.5
  // seconds becomes 5. The position then uses the mean of both speeds, here 3.75 units.
  particle.velocity = (before + step.acceleration * seconds) / (1 + std::max(settings.drag, 0.0f) * seconds);
  particle.position += (before + particle.velocity) * (seconds / 2);
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

void ParticleSimulation::EmitDuring(const Step& step) {
  // The lower limit keeps each cycle longer than 0, without which the loop below would not get
  // through the step.
  const float duration = std::max(settings.duration, shortestCycle);
  // The part of the step that the start delay still takes up.
  float done = Math::Clamp(-cycleTime, 0.0f, step.seconds);
  if (isEmitting) cycleTime += done;

  while (isEmitting && done < step.seconds) {
    // A step may cross cycles. At 4.99 of 5 seconds, a step of 0.025 spends 0.01 here and 0.015 in
    // the next cycle.
    const bool endsCycle = cycleTime + (step.seconds - done) >= duration;
    const float end = endsCycle ? duration : cycleTime + (step.seconds - done);
    if (settings.emitting) {
      for (const ParticleBurst& burst : settings.bursts) {
        // The start counts and the end does not, so a burst on the border between two steps fires
        // once.
        if (burst.time < cycleTime || burst.time >= end) continue;
        const int count = std::min(Math::RoundToInt(burst.count.Draw(random)), Room());
        for (int i = 0; i < count; ++i) Bear(step, done + burst.time - cycleTime);
      }
      EmitSteadily(step, done, end - cycleTime);
    }
    done = endsCycle ? done + end - cycleTime : step.seconds;
    cycleTime = endsCycle ? 0 : end;
    if (endsCycle && !settings.loop) isEmitting = false;
  }
}

void ParticleSimulation::EmitSteadily(const Step& step, float from, float seconds) {
  const float pace = Vector3::Distance(step.lagAtStart, step.lagAtEnd) / step.seconds;
  const float rate = settings.rate.Draw(random) + settings.ratePerDistance * pace;
  if (!(rate > 0 && seconds > 0) || !std::isfinite(rate)) return;

  // With 0.75 owed, a rate of 60 over 0.025 seconds gives 2.25: births after about 0.004 and 0.021
  // seconds, and 0.25 still owed.
  const float total = owed + rate * seconds;
  const int count = std::min(Math::FloorToInt(total), Room());
  for (int i = 1; i <= count; ++i) Bear(step, from + (static_cast<float>(i) - owed) / rate);
  // Only the fraction carries over, so births that found no room are dropped rather than made up
  // later.
  owed = total - std::floor(total);
}

void ParticleSimulation::Emit(int count, const Transform& emitter) {
  // A step of no length: the particle is born where the emitter is now and has not yet moved.
  for (int left = std::min(count, Room()); left > 0; --left) Bear({0, emitter}, 0);
}

void ParticleSimulation::Bear(const Step& step, float moment) {
  const EmitterShape::Start start = settings.shape.Draw(random);
  // The values are drawn in the order written, so reordering them changes what a given seed
  // produces.
  Particle particle{.position = start.position,
                    .velocity = start.direction * settings.speed.Draw(random),
                    .color = Color::Lerp(settings.color, settings.otherColor.value_or(settings.color), random.Value()),
                    .size = settings.size.Draw(random),
                    .angle = settings.angle.Draw(random),
                    .spin = settings.spin.Draw(random),
                    .lifetime = settings.lifetime.Draw(random)};
  if (settings.space == ParticleSpace::World) {
    // If the emitter went from x = 0 to 4 in this step, a birth halfway has a lag of -2 and lands
    // at x = 2.
    const Vector3 lag = Vector3::Lerp(step.lagAtStart, step.lagAtEnd, Math::InverseLerp(0, step.seconds, moment));
    particle.position = step.emitter.TransformPoint(particle.position) + lag;
    particle.velocity = step.emitter.TransformVector(particle.velocity);
  }
  Move(particle, step, std::max(step.seconds - moment, 0.0f));
  // A particle whose life ends within the step is not kept. This also holds every stored lifetime
  // above 0, which LifeShare divides by.
  if (particle.age < particle.lifetime) particles.push_back(particle);
}

}  // namespace Vell
