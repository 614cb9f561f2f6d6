/*
 * Times the update of a canvas of 500 cells under four kinds of change: all colours, one text,
 * nothing, and the position of every image. An Inventory builds the scene and brings the canvas up
 * to date once, so the first build is not timed. Measure then applies a change and updates the
 * canvas in each iteration, and reports allocations, mesh builds and draws.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "support/AllocationCounter.h"
#include "support/BenchEngine.h"

namespace Vell::UI {
namespace {

/// A canvas of 500 cells, each a sprite of one atlas with or without a text on it.
class Inventory {
 public:
  explicit Inventory(bool withTexts) {
    const Ref<Texture2D> atlas = Texture2D::New(512, 32);
    for (int index = 0; index < 500; ++index) {
      // Twenty cells to a row, with a gap of 2 units between neighbours: cell 21 starts at (64,
      // 28).
      const Rect cell(static_cast<float>(index % 20 * 64), static_cast<float>(index / 20 * 28), 62, 26);
      // Sixteen sprites of 32 by 32 fill the 512 wide atlas; cell 17 uses the second, at x = 32.
      Add<Image>(cell).SetSprite(Sprite::New(atlas, {static_cast<float>(index % 16 * 32), 0, 32, 32}));
      if (withTexts) Add<Text>(cell).SetText(fmt::format("灵石 {}", index));
    }
    Canvas::UpdateAll();
  }

  // Declared first, so the engine exists before the canvas is created and is destroyed after the
  // other members.
  Bench::BenchEngine engine;
  Canvas& canvas = Create<GameObject>()->AddComponent<Canvas>();
  // In order of creation. With texts, cell n has its image at 2n and its text at 2n + 1.
  std::vector<Graphic*> graphics;

 private:
  template <class T>
  T& Add(const Rect& area) {
    T& graphic = Create<GameObject>("Cell", &canvas.GetTransform())->AddComponent<T>();
    graphic.GetRectTransform().SetAnchors({}, {});
    graphic.GetRectTransform().SetOffsets(area.Min(), area.Max());
    graphics.push_back(&graphic);
    return graphic;
  }
};

/// Times the update of the canvas after each change; drawing is not included.
template <class Change>
void Measure(benchmark::State& state, const Inventory& inventory, const Change& change) {
  const int64_t builds = CanvasSystem::Instance().meshBuilds;
  const Bench::AllocationCounter allocations;
  for (bool odd = true; auto _ : state) {
    // Passes true, false, true and so on, so a change that depends on it never sets the same value
    // twice running.
    change(std::exchange(odd, !odd));
    Canvas::UpdateAll();
  }
  allocations.Report(state);
  state.counters["meshes"] = {static_cast<double>(CanvasSystem::Instance().meshBuilds - builds),
                              benchmark::Counter::kAvgIterations};
  // The count after the last update, not an average.
  state.counters["draws"] = inventory.canvas.DrawCount();
}

void CanvasFullRebuild(benchmark::State& state) {
  const Inventory inventory(true);
  Measure(state, inventory, [&](bool odd) {
    for (Graphic* graphic : inventory.graphics) graphic->SetColor(odd ? Color::Red : Color::White);
  });
}

void CanvasOneTextChanged(benchmark::State& state) {
  const Inventory inventory(true);
  // Index 501 is the text of cell 250, which is what makes the cast valid. Its first text is "灵石
  // 250", so the first change, to "灵石 9", is a real one.
  auto& text = static_cast<Text&>(*inventory.graphics[501]);
  Measure(state, inventory, [&](bool odd) { text.SetText(odd ? "灵石 9" : "灵石 250"); });
}

void CanvasUnchanged(benchmark::State& state) {
  Measure(state, Inventory(true), [](bool) {});
}

void CanvasOfOneAtlasAllMoving(benchmark::State& state) {
  const Inventory inventory(false);
  Measure(state, inventory, [&](bool odd) {
    for (Graphic* graphic : inventory.graphics) graphic->GetTransform().Translate({odd ? 1.0f : -1.0f, 0, 0});
  });
}

BENCHMARK(CanvasFullRebuild);
BENCHMARK(CanvasOneTextChanged);
BENCHMARK(CanvasUnchanged);
BENCHMARK(CanvasOfOneAtlasAllMoving);

}  // namespace
}  // namespace Vell::UI
