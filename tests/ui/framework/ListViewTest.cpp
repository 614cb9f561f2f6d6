/*
 * Drives the list, grid, linear and page views through Lua delegates and checks which cells they
 * request, hand back and where they place them. Most tests build a panel with ShowList, set count
 * and call Reload from a script, then step the engine, because the call itself only leaves a
 * request behind. Results are read back through Lua globals, screen pixels, layout values and
 * scroll positions. The globals are shared by all scripts of a test, and reading the log empties
 * it, so a check sees only the entries since the last read.
 */
#include "FrameworkTest.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/widgets/ScrollView.h"
#include "support/Pixels.h"
#include "ui/framework/views/GridView.h"
#include "ui/framework/views/LinearView.h"
#include "ui/framework/views/PageView.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A 100 x 100 list in the middle of the screen, and scripts that fill it with cells "cell N", red for even indices
/// and blue for odd ones. Cells handed back are kept for reuse; `log` records each request and hand-back.
class ListViews : public FrameworkTest {
 protected:
  ListViews() { AddUIFrameworkCallbackConstructors(Lua()); }

  // The view is a component in JSON, scroll adds settings to the ScrollView, and size is the
  // list's width and height. The text is a fmt template: literal braces are doubled, and the
  // placeholders take size, scroll and view in that order, not in parameter order. Movement is
  // clamped and has no inertia, so the content stays where a drag leaves it and exact positions
  // can be compared.
  GameObject& ShowList(std::string_view view, std::string_view scroll = R"("horizontal": false)",
                       std::string_view size = "[100, 100]") {
    GameObject& panel = ShowPanel(fmt::format(R"({{"components": [{{"type": "Canvas"}}],
      "children": [
        {{"name": "List", "components": [{{"type": "RectTransform", "sizeDelta": {}}},
          {{"type": "Image", "color": [0, 0, 0, 0]}}, {{"type": "RectMask"}},
          {{"type": "ScrollView", "content": "@List/Content", "inertia": false, "movementType": "Clamped", {}}}, {}],
         "children": [{{"name": "Content", "components": [{{"type": "RectTransform"}}]}}]}},
        {{"name": "Cell", "active": false, "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}],
         "children": [{{"components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
           "sizeDelta": [0, 0]}}, {{"type": "Text", "fontSize": 12}}]}}]}}]}})",
                                              size, scroll, view));
    // The free cells form a stack, since table.remove takes the last one. After cells 6 to 9 go
    // back, index 0 gets the object that showed 9, so text, colour and active state must be set on
    // every request and not just on creation. The made counter rises only with Instantiate, which
    // tells reuse from growth.
    Run(R"(
      list = panel:GetComponentInChildren(ListView)
      template = panel.Transform:Find("Cell").GameObject
      count, log, free, made = 0, {}, {}, 0
      local function note(text) log[#log + 1] = text end
      list.CellCountDel = ListView.CellCountDelegate(function() return count end)
      list.GetCellDel = function(index)
        local cell = table.remove(free)
        if cell then note("reuse " .. index) else cell = Vell.Object.Instantiate(template); made = made + 1; note("new " .. index) end
        cell:SetActive(true)
        cell:GetComponentInChildren(Vell.UI.Text).Text = "cell " .. index
        cell:GetComponent(Vell.UI.Image).Color = index % 2 == 0 and Vell.Color.Red or Vell.Color.Blue
        return cell
      end
      list.RecycleCellDel = function(index, cell) note("back " .. index); cell:SetActive(false); free[#free + 1] = cell end
      function shown()
        local texts = {}
        for _, cell in ipairs(list.ActiveCells) do texts[#texts + 1] = cell:GetComponentInChildren(Vell.UI.Text).Text end
        return table.concat(texts, ",")
      end
      function takeLog() local text = table.concat(log, ","); log = {}; return text end)");
    return panel;
  }

  template <class T>
  T& View(GameObject& panel) {
    return *panel.GetComponentInChildren<T>();
  }
  std::string Shown() { return Eval<std::string>("shown()"); }
  std::string TakeLog() { return Eval<std::string>("takeLog()"); }
};

// Five cells of 20 units fill a view of 100, yet six are active at the top: a cell that starts
// exactly on the lower edge counts as shown.
constexpr const char* vertical = R"({"type": "GridView", "scrollDirection": "Vertical", "cellSize": [100, 20]})";

TEST_F(ListViews, DraggingHandsBackLeavingCellsBeforeAskingForNewOnes) {
  GameObject& panel = ShowList(vertical);
  Run("count = 1000 list:Reload() list:JumpToIndex(0)");
  Step();
  EXPECT_EQ(Shown(), "cell 0,cell 1,cell 2,cell 3,cell 4,cell 5");
  EXPECT_EQ(TakeLog(), "new 0,new 1,new 2,new 3,new 4,new 5");
  EXPECT_THAT(ScreenPixel(100, 145), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(100, 125), IsColor(Color::Blue));

  // The drag moves the content up by 90 units once past its threshold.
  SimulatedInput::Drag({100, 60}, {100, 160}, 10);
  Step(14);
  auto& view = View<GridView>(panel);
  // The content is 1000 * 20 = 20000 high and can travel 20000 - 100 = 19900. Its position is
  // measured from the middle, so the top of the list is at -19900 / 2 = -9950. With 90 units
  // scrolled the view covers 90 to 190, from cell 4 (80 to 100) to cell 9 (180 to 200).
  ASSERT_EQ(view.ScrollContent().AnchoredPosition().y, 90 - 9950);
  EXPECT_EQ(Shown(), "cell 4,cell 5,cell 6,cell 7,cell 8,cell 9");
  // Every cell asked for while dragging is one handed back before: no cell is made after the first six.
  EXPECT_EQ(Eval<int>("made"), 6);
  const std::string log = TakeLog();
  EXPECT_THAT(log, HasSubstr("back 0,reuse 6"));
  EXPECT_THAT(log, ::testing::Not(HasSubstr("new")));
  EXPECT_THAT(ScreenPixel(100, 145), IsColor(Color::Red));   // cell 4
  EXPECT_THAT(ScreenPixel(100, 135), IsColor(Color::Blue));  // cell 5
  EXPECT_THAT(ScreenPixel(100, 115), IsColor(Color::Red));   // cell 6

  // Less than a cell changes nothing but the place; a cell scrolled out and in again is asked for anew.
  view.ScrollRect().SetVerticalNormalizedPosition(view.ScrollRect().VerticalNormalizedPosition() + 5.0F / 19900);
  // Five units back leave 85 scrolled. Cell 3 ends at 80 and cell 9 starts at 180, so the range is
  // still 4 to 9 and no delegate is called.
  Step();
  EXPECT_EQ(TakeLog(), "");
  view.ScrollRect().SetVerticalNormalizedPosition(1);
  Step();
  EXPECT_EQ(Shown(), "cell 0,cell 1,cell 2,cell 3,cell 4,cell 5");
  // Cells 4 and 5 belong to both ranges and stay untouched. The four that leave go back first,
  // which is what lets the four requests be met without a new object.
  EXPECT_EQ(TakeLog(), "back 6,back 7,back 8,back 9,reuse 0,reuse 1,reuse 2,reuse 3");
}

TEST_F(ListViews, ReloadCallbacksRunOnceAfterTheirCellsExist) {
  ShowList(vertical);
  Run(R"(count = 3
         heard = ""
         list:Reload(function() heard = heard .. "first " end)
         list:Reload(function()
           heard = heard .. "second:" .. shown() .. " "
           count = 4
           list:Reload(function() heard = heard .. "third:" .. shown() end)
         end))");
  // Reload only records the request, so nothing is heard before the step. A second call in the
  // same frame replaces the callback of the first, which is why "first" is missing from the text
  // below.
  EXPECT_EQ(Eval<std::string>("heard"), "");
  // The reload asked for inside the callback is done by the pass after all updates.
  Step();
  EXPECT_EQ(Eval<std::string>("heard"), "second:cell 0,cell 1,cell 2 third:cell 0,cell 1,cell 2,cell 3");
  Step(3);
  EXPECT_EQ(Eval<std::string>("heard"), "second:cell 0,cell 1,cell 2 third:cell 0,cell 1,cell 2,cell 3");
}

TEST_F(ListViews, AnEmptyListFillsTheViewAndKeepsItsJumpUntilItHasCells) {
  GameObject& panel = ShowList(vertical);
  auto& view = View<GridView>(panel);
  // With a count of 0 no cell is requested and the content takes the view's size. The jump has no
  // cell to aim at, so it stays pending over both steps and is carried out after the next reload.
  Run("list:Reload() list:JumpToIndex(3)");
  Step(2);
  EXPECT_EQ(TakeLog(), "");
  EXPECT_EQ(view.ScrollContent().Size(), Vector2(100, 100));
  EXPECT_TRUE(Eval<bool>("list.IsJumping"));

  Run("count = 10 list:Reload()");
  Step();
  EXPECT_FALSE(Eval<bool>("list.IsJumping"));
  // Cell 3 at the top means 60 units scrolled. The view covers 60 to 160, and cell 8 starts
  // exactly at 160.
  EXPECT_EQ(Shown(), "cell 3,cell 4,cell 5,cell 6,cell 7,cell 8");

  // An immediate jump past the end ends on the last cell.
  Run("list:JumpToIndex(1000)");
  Step(2);
  EXPECT_EQ(Shown(), "cell 5,cell 6,cell 7,cell 8,cell 9");
  EXPECT_THAT(ScreenPixel(100, 55), IsColor(Color::Blue));
}

TEST_F(ListViews, AnAnimatedJumpMovesAtItsSpeedAndEndsOnItsTarget) {
  GameObject& panel = ShowList(R"({"type": "GridView", "cellSize": [20, 100]})", R"("vertical": false)");
  auto& scroll = View<GridView>(panel).ScrollRect();
  Run("count = 100 list:Reload() list:JumpToIndex(0)");
  Step();
  ASSERT_EQ(scroll.HorizontalNormalizedPosition(), 0);

  Run("list:JumpToIndex(50, 0, 0.5)");
  Step();
  // The speed is a share of the scroll range per second, so 0.5 moves 0.5 / 60 in a step. Cell 50
  // starts at 1000 of the 1900 units that can be scrolled, a share of 0.526. That takes about 64
  // steps, so the 70 that follow are enough.
  EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 0.5F / 60, 1e-4);
  EXPECT_TRUE(Eval<bool>("list.IsJumping"));
  Step(70);
  EXPECT_FALSE(Eval<bool>("list.IsJumping"));
  EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1000.0F / 1900, 1e-4);
  EXPECT_EQ(Eval<std::string>("shown():match('^cell %d+')"), "cell 50");

  // A target past the end of a clamped view is taken as the end, so the jump finishes.
  Run("list:JumpToIndex(99, 500, 2)");
  // Cell 99 starts at 1980, and the offset of 500 moves the target to 2480, beyond the range of
  // 1900. A clamped view cannot get there, so a jump that waited for it would not end.
  Step(40);
  EXPECT_FALSE(Eval<bool>("list.IsJumping"));
  EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ListViews, AVerticalListEndsAnAnimatedJumpInItsFirstStep) {
  GameObject& panel = ShowList(vertical);
  Run("count = 100 list:Reload() list:JumpToIndex(0)");
  Step();
  Run("list:JumpToIndex(50, 0, 0.1)");
  // At the pace of the horizontal test a speed of 0.1 would need more than 300 steps; here one
  // step reaches the target. Vertical positions count from the bottom, hence 1 - 1000 / 1900.
  Step();
  EXPECT_FALSE(Eval<bool>("list.IsJumping"));
  EXPECT_NEAR(View<GridView>(panel).ScrollRect().VerticalNormalizedPosition(), 1 - 1000.0F / 1900, 1e-4);
}

TEST_F(ListViews, AFailingDelegateIsRetriedWithoutLosingOrRepeatingCells) {
  ShowList(vertical);
  Run(R"(count = 4
         local get, recycle = list.GetCellDel, list.RecycleCellDel
         failGet, failRecycle = 1, 0
         list.GetCellDel = function(index)
           if index == 2 and failGet > 0 then failGet = failGet - 1; error("no cell 2") end
           return get(index)
         end
         list.RecycleCellDel = function(index, cell)
           if index == 1 and failRecycle > 0 then failRecycle = failRecycle - 1; error("cannot take 1") end
           recycle(index, cell)
         end
         list:Reload())");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no cell 2")));
  EXPECT_EQ(Shown(), "cell 0,cell 1,cell 2,cell 3");
  // The failed pass had already received cells 0 and 1. They go back before the retry, which
  // starts again at index 0 within the same step, so only four objects are made for four cells.
  EXPECT_EQ(TakeLog(), "new 0,new 1,back 0,back 1,reuse 0,reuse 1,new 2,new 3");

  // The wrapper raises before it calls the original delegate, so cell 1 does not reach the free
  // stack. Three objects remain for four cells, and index 3 needs a new one.
  Run("failRecycle = 1 list:Reload()");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot take 1")));
  // Cell 0 went back before the failure and cell 1 failed; the retry hands back only the rest.
  EXPECT_EQ(TakeLog(), "back 0,back 2,back 3,reuse 0,reuse 1,reuse 2,new 3");
  EXPECT_EQ(Shown(), "cell 0,cell 1,cell 2,cell 3");
}

TEST_F(ListViews, WithoutARecycleDelegateCellsGoToTheInstancePool) {
  ShowList(vertical);
  Run("count = 2 list.RecycleCellDel = nil list:Reload()");
  Step();
  // The script made this cell, not the pool it is about to be given to. The pool warns about the
  // stranger, the object is gone afterwards, and this reference turns false while the list shows
  // two newly made cells.
  const auto first = Eval<Ref<GameObject>>("list.ActiveCells[1]");
  Run("list:Reload()");
  Step(2);
  EXPECT_THAT(warnings, Contains(HasSubstr("not allocated by this pool")));
  EXPECT_FALSE(first);
  EXPECT_EQ(Shown(), "cell 0,cell 1");
}

TEST_F(ListViews, GridsPlaceTheirCellsInLines) {
  struct Case {
    const char* settings;
    int index;
    Vector2 position;
    Vector2 pivot;
  };
  // Index 4 is the second place of the second line. In a vertical grid that is x = 100 + 10 and y
  // = 215 - 55 = 160, measured from the bottom with the pivot at the cell's upper left. It is also
  // the middle of three places, so a reversed fill leaves it there, and only index 0 shows the
  // difference: it moves from 0 to 220.
  const Case cases[] = {
      {R"("scrollDirection": "Vertical")", 4, {110, 160}, {0, 1}},
      {R"("scrollDirection": "Vertical")", 0, {0, 215}, {0, 1}},
      {R"("scrollDirection": "Vertical", "fillDirection": "Reverse")", 0, {220, 215}, {0, 1}},
      {R"("scrollDirection": "Vertical", "fillDirection": "Reverse")", 4, {110, 160}, {0, 1}},
      {R"("scrollDirection": "Horizontal")", 0, {0, 0}, {0, 0}},
      {R"("scrollDirection": "Horizontal")", 4, {110, 55}, {0, 0}},
      {R"("scrollDirection": "Horizontal", "fillDirection": "Reverse")", 0, {0, 110}, {0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.settings);
    GameObject& panel = ShowList(fmt::format(
        R"({{"type": "GridView", "arrangeCount": 3, "cellSize": [100, 50], "spacing": [10, 5], {}}})", test.settings));
    auto& view = View<GridView>(panel);
    Run("count = 10 list:Reload()");
    Step();
    const bool isVertical = std::string_view(test.settings).find("Vertical") != std::string_view::npos;
    // Ten cells at three to a line make four lines: 3 * 100 + 2 * 10 = 320 by 4 * 50 + 3 * 5 = 215
    // when vertical, 4 * 100 + 3 * 10 = 430 by 3 * 50 + 2 * 5 = 160 when horizontal.
    EXPECT_EQ(view.ScrollContent().Size(), isVertical ? Vector2(320, 215) : Vector2(430, 160));
    GameObject& cell = NewObject("Probe");
    cell.AddComponent<UI::RectTransform>();
    view.LayoutCell(cell, test.index);
    auto& rect = UI::RectTransform::Of(cell);
    EXPECT_EQ(rect.AnchoredPosition(), test.position);
    EXPECT_EQ(rect.Pivot(), test.pivot);
    EXPECT_EQ(rect.Size(), Vector2(100, 50));
    Destroy(panel);
  }
}

TEST_F(ListViews, AGridWithoutCellSizesShowsNothingAndNeverDividesByZero) {
  GameObject& panel = ShowList(R"({"type": "GridView", "scrollDirection": "Vertical", "arrangeCount": 0,
    "snapping": true})");
  Run("count = 5 list:Reload()");
  Step(3);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(View<GridView>(panel).ScrollContent().Size(), Vector2(100, 100));
  // Indexing a missing table raises an error in Lua, so this also checks that the enums are
  // registered on all three view types.
  EXPECT_TRUE(
      Eval<bool>("GridView.ScrollDirectionEnum.Vertical ~= LinearView.ScrollDirectionEnum.Horizontal and "
                 "PageView.PageDirectionEnum.Vertical ~= nil and GridView.FillDirectionEnum.Reverse ~= nil"));
}

TEST_F(ListViews, LinearViewsStackCellsOfTheirOwnSizes) {
  GameObject& panel = ShowList(R"({"type": "LinearView", "scrollDirection": "Vertical", "spacing": 10})");
  auto& view = View<LinearView>(panel);
  Run(R"(count = 3
         local sizes = {[0] = {40, 100}, {90, 50}, {60, 70}}
         list.GetCellSizeDel = function(index) return Vell.Vector2.New(sizes[index][1], sizes[index][2]) end
         list:Reload())");
  Step();
  // The spacing follows every cell, the last one too: (100 + 10) + (50 + 10) + (70 + 10) = 250.
  EXPECT_EQ(view.ScrollContent().Size(), Vector2(100, 250));  // 90 wide, raised to the view's width
  EXPECT_EQ(view.GetCellPositionAtIndex(1), Vector2(0, 110));
  EXPECT_EQ(view.GetCellPositionAtIndex(2), Vector2(0, 170));
  GameObject& cell = NewObject("Probe");
  cell.AddComponent<UI::RectTransform>().SetSizeDelta({33, 1});
  view.LayoutCell(cell, 0);
  EXPECT_EQ(UI::RectTransform::Of(cell).AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(UI::RectTransform::Of(cell).Size(), Vector2(33, 100));
  // 110 units up lies exactly on cell 1's start; cell 0 is shown too.
  EXPECT_EQ(view.CalculateCurrentActiveCellRange({0, 110.0F / 150}), std::make_pair(0, 3));
  // The content can travel 250 - 100 = 150, and a y of 1 stands for all of it here. The view then
  // covers 150 to 250, which holds cell 1 (110 to 160) and cell 2 (170 to 240). The second number
  // of the pair is one past the last cell.
  EXPECT_EQ(view.CalculateCurrentActiveCellRange({0, 1}), std::make_pair(1, 3));
}

TEST_F(ListViews, PageViewsCentreTheirPagesAndShrinkThoseBeside) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}],
    "children": [{"name": "Pages", "components": [{"type": "RectTransform", "sizeDelta": [1000, 100]},
      {"type": "ScrollView", "content": "@Pages/Content", "vertical": false, "movementType": "Unrestricted"},
      {"type": "PageView", "pageSize": [600, 80], "snapping": true, "snapSpeed": 20}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform"}]},
                  {"name": "Probe", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]},
                  {"name": "Page", "active": false, "components": [{"type": "RectTransform"}]}]}]})");
  auto& view = *panel.GetComponentInChildren<PageView>();
  SetGlobal("view", Ref(view));
  Run(R"(view.CellCountDel = function() return 3 end
         local page = panel.Transform:Find("Pages/Page").GameObject
         view.GetCellDel = function() local cell = Vell.Object.Instantiate(page); cell:SetActive(true); return cell end
         view.RecycleCellDel = function(index, cell) Vell.Object.Destroy(cell) end
         view:Reload() view:JumpToIndex(0))");
  Step();
  // Half the spare width, (1000 - 600) / 2 = 200, is added on both sides so that the first and
  // last page can reach the middle: 3 * 600 + 400 = 2200. Page 0 is therefore centred at 200 + 300
  // = 500.
  EXPECT_EQ(view.ScrollContent().Size(), Vector2(2200, 100));
  EXPECT_EQ(view.ActiveCellsStartIndex(), 0);
  EXPECT_EQ(view.ActiveCellsEndIndex(), 2);
  EXPECT_EQ(Eval<int>("view.ActiveCellsMiddleIndex"), 0);
  GameObject& probe = panel.GetTransform().Find("Pages/Probe")->GetGameObject();
  view.LayoutCell(probe, 0);
  EXPECT_EQ(UI::RectTransform::Of(probe).AnchoredPosition(), Vector2(500, 40));

  auto& probeRect = UI::RectTransform::Of(probe);
  probeRect.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  // Anchored to the middle of the view, the probe's x is its distance from the centre. The scale
  // falls with that distance, from 1 in the middle to 0.7 at 100 units.
  for (const auto& [offset, scale] : {std::pair(100.0F, 0.7F), std::pair(40.0F, 1 / 1.2F), std::pair(0.0F, 1.0F)}) {
    probeRect.SetAnchoredPosition({offset, 0});
    view.UpdateCell(probe, 0);
    EXPECT_NEAR(probe.GetTransform().LocalScale().x, scale, 1e-5) << offset;
  }

  // Half-way between two pages, snapping goes to the even one.
  for (const auto& [position, target] : {std::pair(0.25F, 600.0F), std::pair(0.75F, -600.0F)}) {
    // The content travels 1200 units, or two pages. A position of 0.25 is page 0.5 and goes to
    // page 0, with the content at +600; 0.75 is page 1.5 and goes to page 2, at -600.
    view.ScrollRect().SetHorizontalNormalizedPosition(position);
    Advance(1);
    EXPECT_EQ(view.ScrollContent().AnchoredPosition().x, target) << position;
  }
}

TEST_F(ListViews, AVerticalPageViewCentresItsPagesAcross) {
  GameObject& panel = ShowList(R"({"type": "PageView", "pageDirection": "Vertical", "pageSize": [80, 60],
    "spacing": 10})");
  auto& view = View<PageView>(panel);
  // The spare height is 100 - 60 = 40, half of it before the first page. Page 2 is then centred at
  // 20 + 30 + 2 * (60 + 10) = 190, and across at half its width, 40.
  EXPECT_EQ(view.CalculateContentSize(3), Vector2(80, 60 * 3 + 20 + 40));
  GameObject& cell = NewObject("Probe");
  cell.AddComponent<UI::RectTransform>();
  view.LayoutCell(cell, 2);
  EXPECT_EQ(UI::RectTransform::Of(cell).AnchoredPosition(), Vector2(40, 50 + 140));
}

TEST_F(ListViews, AReleasedPageSettlesCentred) {
  ShowList(R"({"type": "PageView", "pageSize": [120, 100], "snapping": true, "snapSpeed": 8})", R"("vertical": false)",
           "[200, 100]");
  Run("count = 5 list:Reload() list:JumpToIndex(0)");
  Step();
  // The drag is 100 pixels long and a little of it is lost to the threshold. What remains is more
  // than half a page of 120, so the release settles on page 1 and not back on page 0.
  SimulatedInput::Drag({150, 100}, {50, 100}, 10);
  Step(14);
  Advance(2);
  // Page 1 rests in the middle at its full size: 40 to 160 on the screen. Its neighbours are shrunk away from it.
  EXPECT_EQ(Shown(), "cell 0,cell 1,cell 2");
  for (const auto& [x, colour] : {std::pair(42, Color::Blue), std::pair(100, Color::Blue), std::pair(158, Color::Blue),
                                  std::pair(38, Color::Black), std::pair(162, Color::Black)}) {
    EXPECT_THAT(ScreenPixel(x, 100), IsColor(colour)) << x;
  }
}

}  // namespace
}  // namespace Testing
