/*
 * Compares taking an object from the pool and giving it back with cloning and destroying it. Both
 * benchmarks pass their round to one shared loop, so the template, the parent and the frame
 * cadence are the same and the difference lies in the round itself.
 */
#include <benchmark/benchmark.h>

#include "assets/Register.h"
#include "assets/instances/GameObjectPool.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// Ten objects, each with a renderer.
Ref<GameObject> MakeTemplate() {
  RegisterAssets();
  const Ref<GameObject> root = Create<GameObject>("Effect", GameObject::AsTemplate{});
  // The root is the first of the ten, so nine children are made.
  for (int index = 0; index < 10; ++index) {
    const Ref<GameObject> part = index == 0 ? root : Create<GameObject>("Part", &root->GetTransform());
    part->GetOrAddComponent<MeshFilter>();
    part->AddComponent<MeshRenderer>();
  }
  return root;
}

/// A frame follows every hundred rounds, because destructors wait for its end.
void Measure(benchmark::State& state, FunctionRef<void(const Ref<GameObject>&, Transform*)> round) {
  Bench::BenchEngine engine;
  const Ref<GameObject> prefab = MakeTemplate();
  Transform& parent = Create<GameObject>()->GetTransform();
  constexpr int roundsPerFrame = 100;
  // A batch counts as 100 iterations, so the inner loop must run exactly that many rounds. The
  // reported time is per round and includes a hundredth of a frame.
  while (state.KeepRunningBatch(roundsPerFrame)) {
    for (int count = 0; count < roundsPerFrame; ++count) round(prefab, &parent);
    engine.Step();
  }
}

/// Goal: at least 5 times cheaper than `CloneAndDestroy`.
void PooledSpawnAndFree(benchmark::State& state) {
  Measure(state, [](const Ref<GameObject>& prefab, Transform* parent) {
    GameObjectPool& pool = GameObjectPool::Instance();
    pool.Free(pool.Spawn(prefab, parent));
  });
}
BENCHMARK(PooledSpawnAndFree);

void CloneAndDestroy(benchmark::State& state) {
  Measure(state, [](const Ref<GameObject>& prefab, Transform* parent) { Destroy(Instantiate(prefab, parent)); });
}
BENCHMARK(CloneAndDestroy);

}  // namespace
}  // namespace Halcyra
