#pragma once

#include <benchmark/benchmark.h>

#include "engine/ui/graphics/VertexBuilder.h"
#include "support/AllocationCounter.h"

namespace Bench {

/// Times a mesh effect's `ModifyMesh` on a fresh copy of a built mesh, after a few warm-up rounds, and reports the
/// allocations of the timed rounds. Gives the last modified mesh.
template <class Effect>
Vell::UI::VertexBuilder TimeModifyMesh(benchmark::State& state, const Vell::UI::VertexBuilder& original,
                                       Effect& effect) {
  Vell::UI::VertexBuilder mesh;
  for (int round = 0; round < 3; ++round) {
    mesh = original;
    effect.ModifyMesh(mesh);
  }
  const AllocationCounter allocations;
  for (auto _ : state) {
    mesh = original;
    effect.ModifyMesh(mesh);
    benchmark::DoNotOptimize(mesh.Vertices().data());
  }
  allocations.Report(state);
  return mesh;
}

}  // namespace Bench
