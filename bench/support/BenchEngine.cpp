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

void BenchEngine::MeasureOwnFrameTime(benchmark::State& state) {
  using Vell::GraphicsDevice;
  Step(3);
  const int64_t drawsBefore = GraphicsDevice::Counters().drawCalls;
  int64_t callTime = 0;
  const AllocationCounter allocations;
  for (auto _ : state) {
    const int64_t callsBefore = GraphicsDevice::Counters().callNanoseconds;
    const auto start = std::chrono::steady_clock::now();
    Step();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const int64_t calls = GraphicsDevice::Counters().callNanoseconds - callsBefore;
    callTime += calls;
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count() - static_cast<double>(calls) * 1e-9);
  }
  allocations.Report(state);
  const auto perFrame = [&](double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); };
  state.counters["drawsPerFrame"] = perFrame(static_cast<double>(GraphicsDevice::Counters().drawCalls - drawsBefore));
  state.counters["glCallMs"] = perFrame(static_cast<double>(callTime) * 1e-6);
}

}  // namespace Bench
