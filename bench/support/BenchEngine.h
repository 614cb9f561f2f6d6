#pragma once

#include "engine/application/Engine.h"

namespace Bench {

/// A fresh engine for one benchmark, whose real time moves with its frames.
class BenchEngine {
 public:
  BenchEngine();

  /// Runs frames of a sixtieth of a second.
  void Step(int frames = 1);

 private:
  Vell::Engine engine;
};

}  // namespace Bench
