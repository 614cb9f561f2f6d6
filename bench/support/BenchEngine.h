#pragma once

#include "engine/application/Engine.h"
#include "engine/base/Callback.h"

namespace benchmark {
class State;
}

namespace Bench {

/// A fresh engine for one benchmark, whose real time moves with its frames. It logs warnings and errors alone.
class BenchEngine {
 public:
  BenchEngine();

  /// Runs frames of a sixtieth of a second.
  void Step(int frames = 1);
  /// Runs three frames, then one measured frame an iteration. Each iteration's time is the frame's own work with its
  /// OpenGL calls taken out; the counters give the draw calls and the milliseconds of OpenGL calls a frame, and
  /// the allocations.
  void MeasureOwnFrameTime(benchmark::State& state);
  /// The same, and after each frame a baseline's work, timed apart: it meets the caches and the machine as the frame
  /// left them. `baselineMs` is its time a frame, and `timesBaseline` the frames' own time against it.
  void MeasureOwnFrameTime(benchmark::State& state, Vell::FunctionRef<void()> baseline);

 private:
  void Measure(benchmark::State& state, const Vell::FunctionRef<void()>* baseline);

  Vell::Engine engine;
};

}  // namespace Bench
