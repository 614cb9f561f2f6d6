#include <benchmark/benchmark.h>

#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDraws.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace {

using namespace Vell;

/// A camera over a field of things. The screen is tiny, so that filling pixels costs next to nothing.
struct Field {
  Field() {
    Screen::SetResolution(16, 16, false);
    camera.GetTransform().SetPosition({0, 60, -120});
    camera.GetTransform().LookAt(Vector3::Zero);
    Create<GameObject>()->AddComponent<Light>();
    for (Ref<Material>& material : materials) material = Material::New(Shader::Find("Vell/Lit"));
  }

  static Vector3 Place(int index) {
    return {static_cast<float>(index * 37 % 101 - 50), 0, static_cast<float>(index * 53 % 97 - 48)};
  }

  /// Times frames that are already steady.
  void Measure(benchmark::State& state, FunctionRef<void()> beforeFrame) {
    const auto frame = [&] {
      beforeFrame();
      engine.Step();
    };
    for (int i = 0; i < 5; ++i) frame();
    const GraphicsCounters before = GraphicsDevice::Counters();
    const Bench::AllocationCounter allocations;
    for ([[maybe_unused]] auto iteration : state) frame();
    allocations.Report(state);

    const GraphicsCounters& after = GraphicsDevice::Counters();
    const auto perFrame = [](int64_t count) {
      return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["draws"] = perFrame(after.drawCalls - before.drawCalls);
    state.counters["stateChanges"] = perFrame(after.stateChanges - before.stateChanges);
  }

  Bench::BenchEngine engine;
  Camera& camera = Create<GameObject>()->AddComponent<Camera>();
  std::array<Ref<Material>, 16> materials;
};

/// Twice the renderers may cost 2.3 times as much. With `reachDevice` off, a replacement tag that no material has stops
/// each draw just before the device, which leaves the culling, the sorting and the choice of lights.
void RenderRenderers(benchmark::State& state, bool reachDevice) {
  Field field;
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<Material>& material = field.materials[i % field.materials.size()];
    CreatePrimitive(Primitive::Quad, material).GetTransform().SetPosition(Field::Place(i));
  }
  if (!reachDevice) field.camera.SetReplacementShader(Shader::Find("Vell/Unlit"), "Absent");
  field.Measure(state, [] {});
}
BENCHMARK_CAPTURE(RenderRenderers, cullAndSort, false)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RenderRenderers, withDevice, true)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

/// 5,000 one-frame draws: each by itself, or as instances.
void RenderFrameDraws(benchmark::State& state, bool instanced) {
  Field field;
  const Ref<Mesh> mesh = PrimitiveMesh(Primitive::Quad);
  std::vector<Matrix4x4> matrices(5000);
  for (size_t i = 0; i < matrices.size(); ++i) matrices[i] = Matrix4x4::Translate(Field::Place(static_cast<int>(i)));
  field.Measure(state, [&] {
    if (instanced) {
      FrameDraws::DrawMeshInstanced(mesh, 0, field.materials[0], matrices);
    } else {
      for (const Matrix4x4& matrix : matrices) FrameDraws::DrawMesh(mesh, matrix, field.materials[0]);
    }
  });
}
BENCHMARK_CAPTURE(RenderFrameDraws, singly, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RenderFrameDraws, instanced, true)->Unit(benchmark::kMicrosecond);

}  // namespace
