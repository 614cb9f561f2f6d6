#include <benchmark/benchmark.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

using namespace Vell;

namespace {

/// A component that takes part in no frame.
class Idle final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Idle>& /*type*/) {}
};

/// One frame of a scene of that many objects, each with a component that has no per-frame callback, in a tree of
/// ten roots. Goal: 10,000 cost at most twice 100, and the frame allocates nothing.
void IdleFrame(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterType<Idle>();
  std::vector<Ref<GameObject>> roots;
  for (int index = 0; index < 10; ++index) roots.push_back(Create<GameObject>("Root"));
  for (int64_t index = 0; index < state.range(); ++index) {
    const Ref<GameObject> object = Create<GameObject>("Idle");
    object->GetTransform().SetParent(&roots[static_cast<size_t>(index % 10)]->GetTransform());
    object->AddComponent<Idle>();
  }
  engine.Step(2);

  const Bench::AllocationCounter allocations;
  for (auto _ : state) engine.Step();
  allocations.Report(state);
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(10000);

}  // namespace
