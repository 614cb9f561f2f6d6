/*
 * Measures a frame in which a GridView scrolls by one row, for a small and a very large cell
 * count. The grid is read from a JSON template, cloned, and fed through three callbacks: one gives
 * the count, one hands out cells, one takes them back into a spare list. The loop then only moves
 * the content and steps the engine.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Json.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/reflect/Stored.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Screen.h"
#include "support/BenchEngine.h"
#include "ui/framework/Register.h"
#include "ui/framework/views/GridView.h"

namespace Halcyra {
namespace {

using namespace Vell;

/// A vertical grid, four cells of 100 by 20 to a row, in a 400 by 200 view; cells that leave are kept for those that
/// come.
constexpr const char* GridTemplate = R"({"name": "Grid", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "List", "components": [{"type": "RectTransform", "sizeDelta": [400, 200]}, {"type": "RectMask"},
      {"type": "ScrollView", "content": "@List/Content", "horizontal": false, "inertia": false},
      {"type": "GridView", "scrollDirection": "Vertical", "arrangeCount": 4, "cellSize": [100, 20]}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
    {"name": "Cell", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

/// One frame in which the grid moves by a row. Goal: a grid of 100,000 cells costs at most 1.3 times one of 1,000.
void GridScrollStep(benchmark::State& state) {
  // Declared first, so it is destroyed last, after the references and spare cells below have let
  // go of their objects.
  Bench::BenchEngine engine;
  RegisterUIFramework();
  Screen::SetResolution(400, 200, false);
  LoadContext context("grid.prefab");
  const Ref<GameObject> original = ReadTemplate(Json::Parse(GridTemplate, context.FileName()), context);
  GameObject& grid = original->CloneInto(nullptr, false, [](GameObject& /*copy*/) {});
  GridView& view = *grid.GetComponentInChildren<GridView>();
  const Ref<GameObject> cellTemplate = grid.GetTransform().Find("Cell")->GetGameObject();

  const auto cells = static_cast<int>(state.range(0));
  std::vector<Ref<GameObject>> spare;
  view.SetCellCountDel([cells] { return cells; });
  // Takes a spare cell before making a new one. The template is inactive, so a fresh copy must be
  // switched on. The callbacks hold references to locals, which must outlive their use by the
  // view.
  view.SetGetCellDel([&](int /*index*/) {
    if (spare.empty()) {
      Ref<GameObject> cell = Instantiate(cellTemplate);
      cell->SetActive(true);
      return cell;
    }
    Ref<GameObject> cell = spare.back();
    spare.pop_back();
    return cell;
  });
  view.SetRecycleCellDel([&](int /*index*/, Ref<GameObject> cell) { spare.push_back(std::move(cell)); });
  view.Reload();
  view.JumpToIndex(0);
  // Runs a frame with the cells in place before the resting position is read below.
  engine.Step();

  UI::RectTransform& content = view.ScrollContent();
  const Vector2 top = content.AnchoredPosition();
  int row = 0;
  for (auto _ : state) {
    // The offset is a cell's height times the row: row 3 gives 60 units. Rows run to 99 and wrap
    // to 0, so one frame in a hundred jumps back 99 rows. Even 1,000 cells make 250 rows, so the
    // scroll stays within both grids.
    row = (row + 1) % 100;
    content.SetAnchoredPosition(top + Vector2(0, 20.0F * static_cast<float>(row)));
    engine.Step();
  }
  state.counters["cells in view"] = static_cast<double>(view.ActiveCellsEndIndex() - view.ActiveCellsStartIndex());
}
BENCHMARK(GridScrollStep)->Arg(1000)->Arg(100000);

}  // namespace
}  // namespace Halcyra
