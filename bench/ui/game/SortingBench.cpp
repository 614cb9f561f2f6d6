#include <benchmark/benchmark.h>

#include "core/Register.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "scene/Register.h"
#include "support/BenchEngine.h"
#include "ui/game/Register.h"
#include "ui/game/effects/UIEffect.h"
#include "ui/game/sorting/OverrideOrderGroupMgr.h"

namespace Halcyra {
namespace {

using namespace Vell;

constexpr int nodeCount = 3000;
constexpr int effectEvery = 10;  ///< One node in so many carries an effect.

/// A root canvas over 3,000 nodes, 300 of them effects, ten to a branch, numbered once.
void BuildGroup() {
  GameObject& root = *Create<GameObject>("Root");
  root.AddComponent<UI::Canvas>();
  root.AddComponent<UI::CanvasScaler>();
  Transform* branch = &root.GetTransform();
  for (int index = 0; index < nodeCount; ++index) {
    if (index % effectEvery == 0) branch = &Create<GameObject>("Branch", &root.GetTransform())->GetTransform();
    GameObject& node = *Create<GameObject>("Node", branch);
    if (index % effectEvery == 1) node.AddComponent<UIEffect>();
  }
  OverrideOrderGroupMgr::Instance().Update();
}

/// The sorting step with nothing dirty. Goal: it visits no node, whatever the size of the group.
void SortingStepClean(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterCore();
  RegisterScene();
  RegisterUIGame();
  BuildGroup();
  OverrideOrderGroupMgr& manager = OverrideOrderGroupMgr::Instance();
  const int before = manager.VisitedNodeCount();
  for (auto _ : state) manager.Update();
  state.counters["nodes visited"] = manager.VisitedNodeCount() - before;
}
BENCHMARK(SortingStepClean);

/// The baseline: the same step when the group was marked dirty, which walks all 3,000 nodes.
void SortingStepDirty(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterCore();
  RegisterScene();
  RegisterUIGame();
  BuildGroup();
  OverrideOrderGroupMgr& manager = OverrideOrderGroupMgr::Instance();
  auto* canvas = GameObject::Find("Root")->GetComponent<UI::Canvas>();
  const int before = manager.VisitedNodeCount();
  for (auto _ : state) {
    manager.SetGroupCanvasDirty(canvas);
    manager.Update();
  }
  state.counters["nodes visited"] =
      benchmark::Counter(manager.VisitedNodeCount() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SortingStepDirty);

}  // namespace
}  // namespace Halcyra
