/*
 * Drives an engine at a fixed frame length and measures what a frame costs outside its OpenGL
 * calls. Both public measuring methods end in Measure, which reads the graphics device's running
 * counters around each frame and hands the difference to the benchmark as manual time. A benchmark
 * that uses it must therefore be registered with UseManualTime.
 */
#include "support/BenchEngine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/graphics/GraphicsDevice.h"
#include "support/AllocationCounter.h"

namespace Bench {

BenchEngine::BenchEngine() {
  Vell::RegisterEngine();
  Vell::Time::SetRealTime(100);
  // What the client tells as it goes would come between the figures; warnings and errors still show.
  Vell::Log::SetFilter(Vell::LogKind::Warning);
}

void BenchEngine::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine.Step(1.0F / 60);
}

void BenchEngine::MeasureOwnFrameTime(benchmark::State& state) { Measure(state, nullptr); }

void BenchEngine::MeasureOwnFrameTime(benchmark::State& state, Vell::FunctionRef<void()> baseline) {
  Measure(state, &baseline);
}

void BenchEngine::Measure(benchmark::State& state, const Vell::FunctionRef<void()>* baseline) {
  using Vell::GraphicsDevice;
  using Clock = std::chrono::steady_clock;
  // Warm-up frames come before the draw and allocation counts start, so first-time work stays out
  // of the figures.
  Step(3);
  const int64_t drawsBefore = GraphicsDevice::Counters().drawCalls;
  int64_t callTime = 0;
  double ownSeconds = 0;
  Clock::duration baselineTime{};
  const AllocationCounter allocations;
  for (auto _ : state) {
    const int64_t callsBefore = GraphicsDevice::Counters().callNanoseconds;
    const auto start = Clock::now();
    Step();
    const auto elapsed = Clock::now() - start;
    const int64_t calls = GraphicsDevice::Counters().callNanoseconds - callsBefore;
    callTime += calls;
    // A frame of 5 ms with 3,000,000 ns inside OpenGL calls counts as 2 ms.
    const double own = std::chrono::duration<double>(elapsed).count() - static_cast<double>(calls) * 1e-9;
    ownSeconds += own;
    state.SetIterationTime(own);
    // The iteration's time is already set here, so the baseline's work cannot enter it.
    if (!baseline) continue;
    const auto baselineStart = Clock::now();
    (*baseline)();
    baselineTime += Clock::now() - baselineStart;
  }
  allocations.Report(state);
  const auto perFrame = [&](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["drawsPerFrame"] = perFrame(static_cast<double>(GraphicsDevice::Counters().drawCalls - drawsBefore));
  state.counters["glCallMs"] = perFrame(static_cast<double>(callTime) * 1e-6);
  if (!baseline) return;
  const double baselineSeconds = std::chrono::duration<double>(baselineTime).count();
  state.counters["baselineMs"] = perFrame(baselineSeconds * 1e3);
  // A plain ratio: both sums cover the same iterations, so their number cancels out.
  state.counters["timesBaseline"] = ownSeconds / baselineSeconds;
}

}  // namespace Bench
