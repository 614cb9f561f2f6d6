/*
 * Times the hub's three camera steps with the full number of lights, beside a baseline that only
 * sets five global vector arrays of the same length. The scene gets one engine frame to settle,
 * then the benchmark calls the steps by hand, in the order pre-cull, pre-render, post-render.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Light.h"
#include "environment/hub/KyrnCommandBufferManager.h"
#include "environment/lights/KyrnLightManager.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// Only the handing over of five arrays of sixteen vectors.
void LightArraysBaseline(benchmark::State& state) {
  const Bench::BenchEngine engine;
  const std::array<Vector4, KyrnLightManager::MaximumLightCount> slots{};
  // The names become ids once, here, so that the loop does not pay for the conversion.
  const PropertyId ids[] = {"_First", "_Second", "_Third", "_Fourth", "_Fifth"};
  for (auto _ : state) {
    for (const PropertyId id : ids) Shader::Globals().SetVectorArray(id, slots);
  }
}
BENCHMARK(LightArraysBaseline);

/// The goal is no allocation.
void HubStepsWithSixteenLights(benchmark::State& state) {
  Bench::BenchEngine engine;
  GameObject& root = *Create<GameObject>("Weather");
  root.AddComponent<KyrnWeather>();
  auto& hub = root.AddComponent<KyrnCommandBufferManager>();
  root.AddComponent<KyrnLightManager>();
  for (size_t i = 0; i < KyrnLightManager::MaximumLightCount; ++i) {
    GameObject& light = *Create<GameObject>("Light");
    light.AddComponent<Light>();
    // Light 0 alone is marked as a sun.
    light.AddComponent<KyrnCelestialObject>([i](KyrnCelestialObject& body) { body.IsSun = i == 0; });
  }
  engine.Step();

  // No engine frame runs after the camera is made, so the timed work is the direct calls below.
  Camera& camera = Create<GameObject>("Camera")->AddComponent<Camera>();
  const auto runSteps = [&] {
    hub.CameraPreCull(camera);
    hub.CameraPreRender(camera);
    hub.CameraPostRender(camera);
  };
  // An untimed round first, so that what is allocated on first use does not count against the
  // goal.
  runSteps();
  const Bench::AllocationCounter allocations;
  for (auto _ : state) runSteps();
  allocations.Report(state);
}
BENCHMARK(HubStepsWithSixteenLights);

}  // namespace
}  // namespace Halcyra
