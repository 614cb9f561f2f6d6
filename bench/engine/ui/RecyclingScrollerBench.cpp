/*
 * Times a frame of a recycling list while it scrolls, for a short and a very long data source. The
 * list carries the mask, the scroll view and the scroller on one object, and Cells answers the
 * scroller's questions about count, size and view. Both lengths go through the same scroll
 * positions, so a difference in time comes from the length of the list.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/masks/RectMask.h"
#include "engine/ui/widgets/RecyclingScroller.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/ScrollerCell.h"
#include "support/BenchEngine.h"

namespace Vell::UI {
namespace {

/// Cells of 20 units and every third of 40, each a copy of one image.
struct Cells final : RecyclingScroller::DataSource {
  int GetNumberOfCells(RecyclingScroller& /*scroller*/) override { return count; }
  float GetCellViewSize(RecyclingScroller& /*scroller*/, int dataIndex) override {
    // Three cells in a row take 40 + 20 + 20 = 80 units, about 26.7 a cell.
    return dataIndex % 3 == 0 ? 40.0F : 20.0F;
  }
  Ref<ScrollerCell> GetCellView(RecyclingScroller& scroller, int /*dataIndex*/, int /*cellIndex*/) override {
    // The index plays no part: one template serves the whole list.
    return scroller.GetCellView(cellTemplate);
  }

  int count = 0;
  Ref<ScrollerCell> cellTemplate;
};

RectTransform& NewRect(Transform& parent) {
  GameObject& object = *Create<GameObject>("Rect", &parent);
  return RectTransform::Of(object);
}

/// One frame in which a 400 by 200 list moves by a cell. Goal: a list of 100,000 cells costs at most 1.5 times one
/// of 1,000.
void RecyclingScrollStep(benchmark::State& state) {
  Bench::BenchEngine engine;
  Canvas& canvas = Create<GameObject>()->AddComponent<Canvas>();
  RectTransform& list = NewRect(canvas.GetTransform());
  list.SetSizeDelta({400, 200});
  list.GetGameObject().AddComponent<RectMask>();
  ScrollView& view = list.GetGameObject().AddComponent<ScrollView>();
  view.SetHorizontal(false);
  view.SetInertia(false);
  view.SetContent(NewRect(list));
  RecyclingScroller& scroller = list.GetGameObject().AddComponent<RecyclingScroller>();
  RectTransform& cell = NewRect(canvas.GetTransform());
  cell.GetGameObject().AddComponent<Image>();
  // The template lies under the canvas as well, so it is switched off to keep it out of the
  // picture.
  cell.GetGameObject().SetActive(false);
  const auto cells = std::make_shared<Cells>();
  cells->count = static_cast<int>(state.range(0));
  cells->cellTemplate = cell.GetGameObject().AddComponent<ScrollerCell>();
  // The count and the template are filled in before this, as the callbacks hand them out as they
  // are.
  scroller.SetDelegate(cells);
  scroller.ReloadData();
  engine.Step();

  int step = 0;
  for (auto _ : state) {
    // Positions go from 26.6 up to 26.6 * 299 = 7953.4, then jump back to 0. Even 1,000 cells are
    // over 26,000 units long, so the end is not reached.
    step = (step + 1) % 300;
    scroller.SetScrollPosition(26.6F * static_cast<float>(step));
    engine.Step();
  }
  state.counters["cells in view"] = static_cast<double>(scroller.EndDataIndex() - scroller.StartDataIndex());
}
BENCHMARK(RecyclingScrollStep)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace Vell::UI
