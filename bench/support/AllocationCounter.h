#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Bench {

/// Counts the calls of operator new that this thread makes from the counter's construction on.
class AllocationCounter {
 public:
  AllocationCounter();

  uint64_t Count() const;

  /// Adds the column "allocations", per iteration, to a benchmark's row.
  void Report(benchmark::State& state) const;

 private:
  uint64_t start;
};

}  // namespace Bench
