/*
 * Turns the settings of an effect's particle systems into one figure, the peak of live particles
 * times their size. The total places each system on a shared time line by its start delay, steps
 * along it, and at each step adds up count times size for the systems then alive. Nothing is kept
 * between calls, so equal settings give equal results.
 */
#include "devtools/diagnostics/ParticleSystemUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSettings.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The run is divided by this: an effect of 5 seconds is looked at every 0.5 seconds, from time 0
// on.
constexpr int samples = 10;

float Middle(const ParticleRange& range) { return (range.max + range.min) / 2; }
float Largest(const ParticleRange& range) { return std::max(range.max, range.min); }
// A curve of length 0 counts as no scaling, so both size methods then return the plain size
// without reading the curve.
bool ScalesSize(const ParticleSettings& system) { return system.sizeOverLife.Length() > 0; }

}  // namespace

float ParticleSystemUtil::CalcParitcleAvgLifeTime(const ParticleSettings& system) {
  return system.lifetime.min == system.lifetime.max ? system.lifetime.max : Middle(system.lifetime);
}

int ParticleSystemUtil::CalcParticleCountInPerSecond(const ParticleSettings& system) {
  if (!system.emitting) return 0;
  const float rate = system.bursts.empty() ? Middle(system.rate) : system.bursts.front().count.max;
  // Rounded up and capped while still a double, so a huge rate is cut to the maximum before it
  // becomes an int. A rate of 10 to 20 and a lifetime of 1 to 3 give 15 * 2 = 30, or 20 with a
  // maximum of 20.
  const double estimate = std::ceil(static_cast<double>(rate) * CalcParitcleAvgLifeTime(system));
  return Math::ToInt(std::min(estimate, static_cast<double>(system.maxParticles)));
}

float ParticleSystemUtil::EvaluateParticlePlanSize(const ParticleSettings& system, float emitPassTime) {
  const float size = Largest(system.size);
  return ScalesSize(system) ? size * system.sizeOverLife.Evaluate(emitPassTime) : size;
}

float ParticleSystemUtil::CalcParticlePlanMaxSize(const ParticleSettings& system) {
  const float size = Largest(system.size);
  if (!ScalesSize(system)) return size;
  float largest = 0;
  for (const Keyframe& key : system.sizeOverLife.Keys()) largest = std::max(largest, key.value);
  return size * largest;
}

float ParticleSystemUtil::CaleParticleMaxTotalSize(std::span<const ParticleSettings* const> particelList) {
  struct Run {
    const ParticleSettings* system;
    float start, end;
  };
  std::vector<Run> runs;
  float horizon = 0;
  for (const ParticleSettings* system : particelList) {
    if (!system) continue;
    // The latest start and the longest life are taken: a delay of up to 2 and a lifetime of up to
    // 3 span 2 to 5.
    const float start = system->startDelay.max;
    runs.push_back({system, start, start + system->lifetime.max});
    horizon = std::max(horizon, runs.back().end);
  }
  // Past this check the horizon is above 0, so the step below is too and the loop moves on.
  if (runs.empty() || !(horizon > 0)) return 0;

  float largest = 0;
  const float step = horizon / samples;
  // The step is added to a running time, as the estimates that reports compare were made.
  for (float time = 0; time < horizon; time += step) {
    float total = 0;
    for (const Run& run : runs) {
      if (time < run.start || time > run.end) continue;
      total += static_cast<float>(CalcParticleCountInPerSecond(*run.system)) *
               EvaluateParticlePlanSize(*run.system, time - run.start);
    }
    largest = std::max(largest, total);
  }
  return largest;
}

}  // namespace Halcyra
