/*
 * Replaces the global operator new and delete of any program that links it, so that successful
 * allocations raise a tally kept per thread. A counter notes the tally when built and later
 * reports the difference; frees are not subtracted.
 */
#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

void* Counted(void* memory) {
  // Throws before the tally moves, so a failed allocation is not counted.
  if (!memory) throw std::bad_alloc();
  ++allocations;
  return memory;
}

}  // namespace

// The array and non-throwing forms of the standard library call these.
void* operator new(size_t size) { return Counted(std::malloc(std::max<size_t>(size, 1))); }
void* operator new(size_t size, std::align_val_t alignment) {
  const auto step = static_cast<size_t>(alignment);
  // aligned_alloc wants a multiple of the alignment. For a step of 32, 40 bytes become 64, and 64
  // become 96; zero still gets one step.
  return Counted(std::aligned_alloc(step, (size / step + 1) * step));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }

namespace Bench {

AllocationCounter::AllocationCounter() : start(allocations) {}

uint64_t AllocationCounter::Count() const { return allocations - start; }

void AllocationCounter::Report(benchmark::State& state) const {
  const auto count = static_cast<double>(Count());
  state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace Bench
