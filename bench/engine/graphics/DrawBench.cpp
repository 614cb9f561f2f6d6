/*
 * Times a pass of 1,000 quad draws on a 16 by 16 screen, with one material and with ten, to show
 * what switching materials costs. The draws walk the material list in turn, so with ten materials
 * neighbouring draws differ and with one they never do. Allocations and the growth of the device's
 * counters are reported beside the time, both measured from after a first, untimed pass.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Shader.h"
#include "engine/window/Screen.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace {

using namespace Vell;

/// A thousand tiny draws that go round a number of materials; one material is the baseline.
void DrawsByMaterialCount(benchmark::State& state) {
  const Bench::BenchEngine engine;
  Screen::SetResolution(16, 16, false);
  const Ref<Shader> shader = Shader::Parse(R"(
    shader Bench
    cull [_Cull]
    fragment
      uniform vec4 _Color;
      void main() { fragColor = _Color; }
    end)",
                                           "Bench.shader");
  std::vector<Ref<Material>> materials;
  for (int i = 0; i < state.range(); ++i) {
    materials.push_back(Material::New(shader));
    materials.back()->SetMainColor(Color::White / static_cast<float>(i + 1));
    // Cull modes run 0, 1, 2, 0 and so on, so nine of the ten switches in a round change render
    // state too; from material 9 back to material 0 the mode stays 0.
    materials.back()->SetInt("_Cull", i % 3);
  }
  DrawCall call{.mesh = PrimitiveMesh(Primitive::Quad).Get(), .matrix = Matrix4x4::Translate({5, 0, 0})};
  const auto drawAll = [&] {
    for (size_t i = 0; i < 1000; ++i) {
      call.material = materials[i % materials.size()].Get();
      Graphics::Draw(call);
    }
  };
  drawAll();

  const GraphicsCounters before = GraphicsDevice::Counters();
  const Bench::AllocationCounter allocations;
  for ([[maybe_unused]] auto iteration : state) drawAll();
  allocations.Report(state);
  const auto report = [&](const char* name, int64_t GraphicsCounters::*total) {
    // Averaged over the iterations, so the figure is for one pass of 1,000 draws.
    state.counters[name] = {static_cast<double>(GraphicsDevice::Counters().*total - before.*total),
                            benchmark::Counter::kAvgIterations};
  };
  report("stateChanges", &GraphicsCounters::stateChanges);
  report("uniformUploads", &GraphicsCounters::uniformUploads);
}
BENCHMARK(DrawsByMaterialCount)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
