#include <benchmark/benchmark.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/Screen.h"
#include "scene/instancing/SceneOpt.h"
#include "scene/renderers/HalcyraRenderer.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// A camera that sees the whole field, on a screen so small that filling it costs next to nothing.
void AddCamera() {
  Screen::SetResolution(16, 16, false);
  auto& camera = Create<GameObject>("Camera")->AddComponent<Camera>();
  camera.GetGameObject().SetTag("MainCamera");
  camera.GetTransform().SetPosition({50, 25, -150});
}

MeshRenderer& Plant(int index, const Ref<Material>& material, Transform* parent = nullptr) {
  GameObject& object = CreatePrimitive(Primitive::Quad, material);
  object.GetTransform().SetParent(parent);
  const auto [row, column] = std::div(index, 100);
  object.GetTransform().SetPosition({static_cast<float>(column), static_cast<float>(row), 0});
  return object.RequireComponent<MeshRenderer>();
}

void MeasureFrames(benchmark::State& state, Bench::BenchEngine& engine) {
  engine.Step(3);
  const Bench::AllocationCounter allocations;
  for (auto _ : state) engine.Step();
  allocations.Report(state);
}

/// 2,000 renderers under two cameras, plain or each wrapped with a keyword. Wrapping is to add no allocation.
void RendererVariants(benchmark::State& state, bool wrapped) {
  Bench::BenchEngine engine;
  AddCamera();
  AddCamera();
  const Ref<Material> material = Material::New(Shader::Find("Vell/Lit"));
  for (int i = 0; i < 2000; ++i) {
    GameObject& object = Plant(i, material).GetGameObject();
    if (!wrapped) continue;
    auto& wrapper = object.AddComponent<HalcyraRenderer>();
    wrapper.SetMaterials(std::make_shared<HalcyraRenderer::MaterialList>(1, material));
    wrapper.SetKeyword(i % 3);
  }
  MeasureFrames(state, engine);
}
BENCHMARK_CAPTURE(RendererVariants, Baseline, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RendererVariants, Wrapped, true)->Unit(benchmark::kMillisecond);

/// 5,000 lightmapped tufts. Instanced, submitting them is to cost under a fifth. Each iteration's time is the frame's
/// own work with its OpenGL calls taken out, since a software renderer shades vertices inside those calls; the calls'
/// time and the draws are counters beside it.
void GrassTufts(benchmark::State& state, bool instanced) {
  Bench::BenchEngine engine;
  AddCamera();
  RenderSettings::Current().lightmaps = {Texture2D::White()};
  const Ref<GameObject> main = Create<GameObject>("Main");
  const Ref<GameObject> models = Create<GameObject>("Models", &main->GetTransform());
  const Ref<Material> grass = Material::New(Shader::Find("Kyrn/KyrnStandardGrass"));
  for (int i = 0; i < 5000; ++i) Plant(i, grass, &models->GetTransform()).SetLightmapIndex(0);
  if (instanced) main->AddComponent<SceneOpt>();

  engine.MeasureOwnFrameTime(state);
}
BENCHMARK_CAPTURE(GrassTufts, SinglyBaseline, false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrassTufts, Instanced, true)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halcyra
