/*
 * Sets a plain breadth-first flood over a raw array beside GridFindWay's corner-to-corner search
 * on the same ground, so the two times can be compared. RoughGround seeds its generator with a
 * constant, which gives both the same obstacles. A third benchmark searches ten cells along a row
 * of an open grid at two sizes, to show what the grid's size alone adds.
 */
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "scene/paths/GridFindWay.h"
#include "support/GridText.h"

namespace Halcyra {
namespace {

constexpr int side = 512;

/// A quarter of the cells are obstacles; the corners are free.
std::string RoughGround() {
  Vell::RandomSource random(3);
  std::string cells(size_t{side} * side, 1);
  // The first and last two rows stay free: with a side of 512, indices 0 to 1023 and 261120 to
  // 262143 are never touched.
  for (int i = 2 * side; i < (side - 2) * side; ++i) cells[i] = random.Value() < 0.25F ? 0 : 1;
  return cells;
}

void GridFloodBaseline(benchmark::State& state) {
  const std::string cells = RoughGround();
  std::vector<int> parents;
  std::vector<int> open;
  for (auto _ : state) {
    parents.assign(cells.size(), -1);
    open.assign(1, 0);
    // The list is the queue and grows while it is walked, hence an index: push_back may move the
    // storage.
    for (size_t taken = 0; taken < open.size(); ++taken) {
      const int here = open[taken];
      for (int y = std::max(here / side - 1, 0); y <= std::min(here / side + 1, side - 1); ++y) {
        for (int x = std::max(here % side - 1, 0); x <= std::min(here % side + 1, side - 1); ++x) {
          // The start is among its own neighbours, so it becomes its own parent and is queued a
          // second time, harmlessly.
          if (!cells[x + y * side] || parents[x + y * side] >= 0) continue;
          parents[x + y * side] = here;
          open.push_back(x + y * side);
        }
      }
    }
    benchmark::DoNotOptimize(parents.data());
  }
}
BENCHMARK(GridFloodBaseline)->Unit(benchmark::kMillisecond);

void GridSearchAcross(benchmark::State& state) {
  GridFindWay grid;
  grid.LoadData(side, side, Testing::GridText(RoughGround()));
  for (auto _ : state) {
    if (!grid.FindWay(0, 0, side - 1, side - 1)) state.SkipWithError("There is no route");
  }
}
BENCHMARK(GridSearchAcross)->Unit(benchmark::kMillisecond);

void GridSearchTenCells(benchmark::State& state) {
  const auto size = static_cast<int>(state.range(0));
  GridFindWay grid;
  grid.LoadData(size, size, Testing::GridText(std::string(static_cast<size_t>(size) * size, 1)));
  for (auto _ : state) benchmark::DoNotOptimize(grid.FindWay(30, 30, 40, 30));
}
BENCHMARK(GridSearchTenCells)->Arg(64)->Arg(1024);

}  // namespace
}  // namespace Halcyra
