#include "support/BenchEngine.h"

#include "engine/application/Time.h"

namespace Bench {

BenchEngine::BenchEngine() {
  Vell::RegisterEngine();
  Vell::Time::SetRealTime(100);
}

void BenchEngine::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine.Step(1.0F / 60);
}

}  // namespace Bench
