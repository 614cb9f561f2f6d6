/*
 * Measures the time and the allocations of a scheduler's frame and of appending a float to a
 * string. Setup and warm-up come before the allocation counter is constructed, so what they
 * allocate is not reported. An snprintf variant gives a time to compare the appending with.
 */
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/scheduler/RepeatedTimer.h"
#include "core/scheduler/Scheduler.h"
#include "core/text/StringBuilderExtensions.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

/// A frame with that many listeners, timers, and tasks of each kind. Goal: no allocation.
void SteadySchedulerPump(benchmark::State& state) {
  Bench::BenchEngine engine;
  Scheduler::Instance();
  int64_t runs = 0;
  const Vell::Action task = [&runs] { ++runs; };
  for (int count = 0; count < state.range(); ++count) {
    RepeatedTimer::Repeat(0.05F, task);
    // With an argument of 100 the listeners queue 300 tasks a frame; with 0 the cost of a frame
    // without them remains.
    Scheduler::AddFrameListener([task] {
      Scheduler::PostTask(task);
      Scheduler::Delay(task);
      Scheduler::Delay(task, 0.1F);
    });
  }
  engine.Step(60);

  const Bench::AllocationCounter allocations;
  for (auto _ : state) engine.Step();
  allocations.Report(state);
  state.SetItemsProcessed(runs);
}
BENCHMARK(SteadySchedulerPump)->Arg(0)->Arg(100);

/// Goal: no allocation.
void ConcatFloat(benchmark::State& state) {
  std::string builder;
  // The capacity outlives the assignment in the loop, so the 17-character prefix fits without a
  // new allocation.
  builder.reserve(64);
  const Bench::AllocationCounter allocations;
  for (auto _ : state) {
    builder = "Frames a second: ";
    benchmark::DoNotOptimize(StringBuilderExtensions::Concat(builder, 59.5F).data());
  }
  allocations.Report(state);
}
BENCHMARK(ConcatFloat);

void ConcatFloatBaselinePrintf(benchmark::State& state) {
  char buffer[64];
  for (auto _ : state) benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "Frames a second: %.5f", 59.5));
}
BENCHMARK(ConcatFloatBaselinePrintf);

}  // namespace
}  // namespace Halcyra
