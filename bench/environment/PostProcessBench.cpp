/*
 * Times how a post-processing layer prepares its camera's work, by calling OnPreCull directly. The
 * baseline has a layer and no volumes; the other benchmark adds eight volumes with four effects
 * each, so the gap between the two is the price of blending and recording. Both register the
 * environment before they create its components, and run two engine frames and one untimed build
 * before they count.
 */
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/Layers.h"
#include "engine/render/Camera.h"
#include "environment/Register.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnColorGrading.h"
#include "environment/postprocessing/KyrnDepthOfField.h"
#include "environment/postprocessing/KyrnPostProcessLayer.h"
#include "environment/postprocessing/KyrnPostProcessVolume.h"
#include "environment/postprocessing/KyrnWave.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

constexpr int VolumeCount = 8;

/// A camera with a post-processing layer on the default layer's volumes.
KyrnPostProcessLayer& NewLayer() {
  GameObject& object = *Create<GameObject>("Camera");
  object.AddComponent<Camera>();
  auto& layer = object.AddComponent<KyrnPostProcessLayer>();
  // The volumes are created without a layer of their own, so this mask has to include the default
  // layer for them to be found.
  layer.volumeLayer = Layers::Mask(0);
  return layer;
}

template <class T>
Ref<T> Enabled() {
  Ref<T> settings = DataAsset::CreateInstance<T>();
  // Overridden explicitly, so that the effect counts as switched on by the volume that holds it.
  settings->enabled->Override(true);
  return settings;
}

/// Eight global volumes, each with all four effects on.
void AddVolumes() {
  for (int i = 0; i < VolumeCount; ++i) {
    auto& volume = Create<GameObject>("Volume")->AddComponent<KyrnPostProcessVolume>();
    volume.isGlobal = true;
    // Priorities run from 0 to 7 without a tie, which gives the volumes a definite order.
    volume.priority = static_cast<float>(i);
    // A partial weight, so that the volumes are mixed and not simply switched on or off.
    volume.weight = 0.5F;
    // Each volume gets a profile and effects of its own, 32 settings objects in all, with nothing
    // shared between volumes.
    volume.sharedProfile = DataAsset::CreateInstance<KyrnPostProcessProfile>();
    Ref<KyrnBloom> bloom = Enabled<KyrnBloom>();
    bloom->intensity->Override(2);
    Ref<KyrnColorGrading> grading = Enabled<KyrnColorGrading>();
    grading->saturation->Override(static_cast<float>(i));
    Ref<KyrnWave> wave = Enabled<KyrnWave>();
    wave->waveStrength->Override(0.5F);
    // Depth of field is only enabled; the other three also override a value.
    volume.sharedProfile->settings = {bloom, grading, Enabled<KyrnDepthOfField>(), wave};
  }
}

/// Building a layer that no volume reaches: the copy and the uber pass only.
void LayerBuildWithoutVolumesBaseline(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterEnvironment();
  KyrnPostProcessLayer& layer = NewLayer();
  engine.Step(2);
  layer.OnPreCull();
  const Bench::AllocationCounter allocations;
  for (auto _ : state) layer.OnPreCull();
  allocations.Report(state);
}
BENCHMARK(LayerBuildWithoutVolumesBaseline);

/// Blending eight volumes into four effects and recording them all. The goal is no allocation.
void LayerBuildWithEightVolumesAndFourEffects(benchmark::State& state) {
  Bench::BenchEngine engine;
  RegisterEnvironment();
  KyrnPostProcessLayer& layer = NewLayer();
  AddVolumes();
  engine.Step(2);
  layer.OnPreCull();
  const Bench::AllocationCounter allocations;
  for (auto _ : state) layer.OnPreCull();
  allocations.Report(state);
  // The size of the buffer after the last build, not an average.
  state.counters["commands"] = static_cast<double>(layer.CommandBuffer()->Size());
}
BENCHMARK(LayerBuildWithEightVolumesAndFourEffects);

}  // namespace
}  // namespace Halcyra
