/*
 * Checks the adapters that feed list, page and endless scroll views, with Lua callbacks supplying
 * counts, sizes and contents. Each of the three fixtures builds a panel from JSON and installs
 * script functions that log the indices they are called with. A take function returns such a log
 * and empties it, so an expectation covers just the calls since the one before. Most tests load or
 * move the view, step some frames for it to settle, and then compare logs, scroll positions or
 * pixels.
 */
#include <string>

#include "engine/application/Time.h"
#include "engine/input/SimulatedInput.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/widgets/RecyclingScroller.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"
#include "support/Pixels.h"
#include "ui/framework/FrameworkTest.h"
#include "ui/framework/views/PageView.h"
#include "ui/game/Register.h"
#include "ui/game/lists/ListViewPageScroll.h"
#include "ui/game/lists/LoopScrollView.h"
#include "ui/game/lists/PageViewSimpleDelegate.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A 100 x 100 vertical list in the middle of the screen, over a recycling scroller, with a cell template 20 high and
/// three page toggles.
class ListAdapters : public FrameworkTest {
 protected:
  // Script types have to be registered before a panel names them in its JSON or a script calls
  // their constructors, hence the work in the constructor.
  ListAdapters() {
    RegisterUIGame();
    AddUIGameCallbackConstructors(Lua());
  }

  // The extra text lands right behind the last component of the list, so it must begin with a
  // comma. As an argument to the format it keeps single braces, whereas those in the template are
  // doubled.
  GameObject& ShowList(std::string_view extra = "") {
    GameObject& panel = ShowPanel(fmt::format(R"({{"components": [{{"type": "Canvas"}}],
      "children": [
        {{"name": "List", "components": [{{"type": "RectTransform", "sizeDelta": [100, 100]}},
          {{"type": "Image", "color": [0, 0, 0, 0]}}, {{"type": "RectMask"}},
          {{"type": "ScrollView", "content": "@List/Content", "inertia": false, "movementType": "Clamped",
            "horizontal": false}},
          {{"type": "RecyclingScroller"}}, {{"type": "ListViewSimpleDelegate", "cellPrefab": "@Cell"}} {}],
         "children": [{{"name": "Content", "components": [{{"type": "RectTransform"}}]}}]}},
        {{"name": "Cell", "active": false, "components": [{{"type": "RectTransform", "sizeDelta": [100, 20]}},
          {{"type": "Image"}}, {{"type": "ListViewCell"}}]}},
        {{"name": "Page0", "components": [{{"type": "RectTransform"}}, {{"type": "Toggle"}}]}},
        {{"name": "Page1", "components": [{{"type": "RectTransform"}}, {{"type": "Toggle"}}]}},
        {{"name": "Page2", "components": [{{"type": "RectTransform"}}, {{"type": "Toggle"}}]}}]}})",
                                              extra));
    // The table keyed by cell makes `made` count distinct cell objects, not fills, which tells
    // recycling from creation. Even rows are red and odd ones blue, so a pixel shows which kind of
    // row lies there. Nothing is loaded here: a test calls ReloadData itself once its callbacks
    // are set.
    Run(R"(
      list = panel.Transform:Find("List").GameObject
      scroller = list:GetComponent(Vell.UI.RecyclingScroller)
      simple = list:GetComponent(ListViewSimpleDelegate)
      log, cells, made = {}, {}, 0
      simple.NumberOfCellsDel = function() return 1000 end
      simple.CellRefreshDel = function(cell, dataIndex, cellIndex)
        if not cells[cell] then cells[cell] = true; made = made + 1 end
        log[#log + 1] = dataIndex .. "/" .. cellIndex
        cell:GetComponent(Vell.UI.Image).Color = dataIndex % 2 == 0 and Vell.Color.Red or Vell.Color.Blue
      end
      function takeLog() local text = table.concat(log, ","); log = {}; return text end)");
    return panel;
  }
  std::string TakeLog() { return Eval<std::string>("takeLog()"); }
  // The panel must hold a component of this type, in itself or in a child.
  template <class T>
  static T& Find(GameObject& panel) {
    return *panel.GetComponentInChildren<T>();
  }
};

TEST_F(ListAdapters, DraggingRefillsRecycledCellsWithConsecutiveIndices) {
  GameObject& panel = ShowList();
  Run("scroller:ReloadData()");
  Step();
  // Cells of 20 in a view of 100 make five, so just indices 0 to 4 of the 1000 are asked for.
  EXPECT_EQ(TakeLog(), "0/0,1/1,2/2,3/3,4/4");
  // The list spans y 50 to 150 with its first cell at the top: cell 0 covers 130 to 150 and cell 1
  // covers 110 to 130.
  EXPECT_THAT(ScreenPixel(100, 145), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(100, 125), IsColor(Color::Blue));

  SimulatedInput::Drag({100, 60}, {100, 160}, 10);
  Step(14);
  auto& scroller = Find<UI::RecyclingScroller>(panel);
  const int first = scroller.StartDataIndex();
  // The whole drag of 100 would pass five cells. Only three are demanded, and the checks below
  // work from the index actually reached.
  ASSERT_GE(first, 3);
  // The cells that came into view were asked for in order, each once, on cells that had left.
  std::string expected;
  // Cells 0 to 4 were filled by the reload, so new requests begin at 5. EndDataIndex counts as one
  // past the last cell.
  for (int index = 5; index < scroller.EndDataIndex(); ++index) {
    expected += fmt::format("{}{}/{}", expected.empty() ? "" : ",", index, index);
  }
  EXPECT_EQ(TakeLog(), expected);
  // A view cut at both ends shows parts of six cells, one more than fit exactly, so six objects
  // are enough for any position.
  EXPECT_LE(Eval<int>("made"), 6);
  // How far the view's top edge has moved into the first cell. At position 87 with first cell 4 it
  // is 7: the next cell then covers y 117 to 137, and the pixel read below is 150 - (30 - 7) =
  // 127, its middle. That cell's parity is opposite to the first one's, hence the swapped colours.
  const float into = scroller.ScrollPosition() - static_cast<float>(first) * 20;
  // The first cell wholly in view, in its own colour.
  EXPECT_THAT(ScreenPixel(100, 150 - static_cast<int>(30 - into)), IsColor(first % 2 == 0 ? Color::Blue : Color::Red));

  // A refresh fills each cell in view again with its own indices.
  Run("scroller:RefreshActiveCellViews()");
  EXPECT_THAT(TakeLog(), HasSubstr(fmt::format("{}/{},{}/{}", first, first, first + 1, first + 1)));
}

TEST_F(ListAdapters, ScriptDelegatesForwardTheirQueriesAndPassErrorsOn) {
  ShowList();
  // The count callback is wrapped in its delegate type and the other two are plain functions, so
  // both forms of assignment are covered. The assert inside the view callback counts too, because
  // an error raised there comes back out of ReloadData.
  Run(R"(
    template = panel.Transform:Find("Cell").GameObject:GetComponent(ListViewCell)
    delegate = ListViewDelegate.New()
    delegate.numberOfCellsDel = ListViewDelegate.NumberOfCellsDelegate(function() return 3 end)
    delegate.cellViewSizeDel = function(index) return 30 + index end
    delegate.cellViewDel = function(widget, dataIndex, cellIndex)
      assert(widget == scroller and dataIndex == cellIndex)
      return widget:GetCellView(template)
    end
    scroller.Delegate = delegate
    scroller:ReloadData())");
  // The heights 30, 31 and 32 add up to 93, less than the view's 100, so all three cells show and
  // nothing is left to scroll.
  EXPECT_EQ(Eval<int>("#scroller.ActiveCellViews"), 3);
  EXPECT_EQ(Eval<double>("delegate:GetCellViewSize(scroller, 2)"), 32);
  EXPECT_EQ(Eval<double>("scroller.ScrollSize"), 0);
  Run("delegate.cellViewDel = function() error('no view') end");
  // pcall returns false and then the message, and select(2, ...) picks the message.
  EXPECT_THAT(Eval<std::string>("select(2, pcall(scroller.ReloadData, scroller))"), HasSubstr("no view"));
}

TEST_F(ListAdapters, TheSimpleDelegateLogsScriptErrorsAndFallsBack) {
  GameObject& panel = ShowList();
  auto& scroller = Find<UI::RecyclingScroller>(panel);
  struct Case {
    const char* setup;
    int cells;
    float size;
    int errors;
  };
  // The cases run in order on one delegate and build on each other. A failing size callback falls
  // back to the template's height of 20, and with neither callback nor template the size is 10.
  // The last case still gives 10 because the template stays unset.
  const Case cases[] = {
      {"simple.CellSizeDel = function(i) return 40 end", 1000, 40, 0},
      {"simple.CellSizeDel = function(i) error('bad size') end", 1000, 20, 1},
      {"simple.CellSizeDel = nil; simple.CellPrefab = nil", 1000, 10, 0},
      {"simple.NumberOfCellsDel = nil", 0, 10, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.setup);
    Run(each.setup);
    EXPECT_EQ(Eval<int>("simple:GetNumberOfCells(scroller)"), each.cells);
    EXPECT_FLOAT_EQ(Eval<float>("simple:GetCellViewSize(scroller, 0)"), each.size);
    EXPECT_EQ(TakeErrors().size(), static_cast<size_t>(each.errors));
  }
  // A failing refresh is logged and the cell still shows.
  Run("simple.CellPrefab = panel.Transform:Find('Cell').GameObject:GetComponent(ListViewCell)");
  Run("simple.NumberOfCellsDel = function() return 1000 end");
  Run("simple.CellRefreshDel = function() error('bad cell') end");
  scroller.ReloadData();
  EXPECT_GT(scroller.EndDataIndex(), 0);
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], HasSubstr("bad cell"));
}

TEST_F(ListAdapters, ADragLongOrFastEnoughTurnsOnePage) {
  GameObject& panel = ShowList(R"(, {"type": "ListViewPageScroll", "pageToggles": ["@Page0", "@Page1", "@Page2"],
    "pageCellNumber": 10, "duration": 0})");
  // Ten cells of 20 make a page 200 long; 30 cells are 600, which leaves 500 to scroll in a view
  // of 100.
  Run("simple.NumberOfCellsDel = function() return 30 end; scroller:ReloadData()");
  auto& pages = Find<ListViewPageScroll>(panel);
  auto& scroller = Find<UI::RecyclingScroller>(panel);
  int events = 0;
  pages.JumpToPageEvent.Add([&] { ++events; });
  struct Case {
    int from;
    float pixels;  ///< Upwards, towards later pages of a vertical list, is negative.
    double seconds;
    int page;
  };
  // 76 px in 5 s is slow but long enough to turn. 10 px turns at 0.05 s, which is 200 px/s, but
  // not at 0.1 s, which is 100 px/s. At the first and last page a long drag has nowhere to go, and
  // the final case, with no distance and no time, must stay put despite the zero duration.
  const Case cases[] = {
      {1, -76, 5, 2}, {1, 76, 5, 0}, {1, -10, 0.05, 2}, {1, -10, 0.1, 1}, {2, -200, 1, 2}, {0, 200, 1, 0}, {0, 0, 0, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} px in {} s from page {}", each.pixels, each.seconds, each.from));
    pages.JumpToPageImmidate(each.from);
    UI::PointerEventData event;
    event.position = {100, 100};
    // The drag's duration is the difference between the real times at its begin and its end, so
    // both are set by hand.
    Time::SetRealTime(100);
    pages.OnBeginDrag(event);
    event.position.y += each.pixels;
    Time::SetRealTime(100 + each.seconds);
    pages.OnEndDrag(event);
    Step(2);
    EXPECT_EQ(pages.GetNowPage(), each.page);
    EXPECT_FLOAT_EQ(scroller.ScrollPosition(), std::min(each.page * 200.0F, scroller.ScrollSize()));
    EXPECT_TRUE(panel.GetTransform()
                    .Find(fmt::format("Page{}", each.page))
                    ->GetGameObject()
                    .GetComponent<UI::Toggle>()
                    ->IsOn());
  }
  // Seven cases with two events each: one for the jump to the starting page and one for the drag's
  // end, even where the page stays the same.
  EXPECT_EQ(events, 14);

  // A check can keep the page; a negative page does nothing; a page without a toggle still jumps.
  Run(R"(pages = list:GetComponent(ListViewPageScroll)
         pages:SetChangeAction(function(distance) return distance > 0 end))");
  // By its length alone this drag of -100 would turn to page 2, as the -76 above did. The check
  // returns false for it and so holds page 1.
  pages.JumpToPageImmidate(1);
  UI::PointerEventData event;
  pages.OnBeginDrag(event);
  event.position.y -= 100;
  pages.OnEndDrag(event);
  Step(2);
  EXPECT_EQ(pages.GetNowPage(), 1);
  // At ten cells a page, page 4 would start at cell 40 of 30, so the jump stops at the last cell,
  // 29. The expected 29 * 20 = 580 fits a page size still at ten after the 0, and lies beyond the
  // scroll size of 500.
  pages.SetPageCellNumBer(0);
  pages.SetPageCount(5);
  events = 0;
  pages.JumpToPageImmidate(-1);
  EXPECT_EQ(events, 0);
  pages.JumpToPageImmidate(4);
  EXPECT_EQ(events, 1);
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 29 * 20);  // The last cell's start: this jump may pass the end.
  // With no pages there is nothing to turn to, so the drag raises no event.
  pages.SetPageCount(0);
  pages.OnBeginDrag(event);
  event.position.y -= 100;
  pages.OnEndDrag(event);
  EXPECT_EQ(events, 1);

  // Switching a toggle on turns to its page.
  panel.GetTransform().Find("Page0")->GetGameObject().GetComponent<UI::Toggle>()->SetIsOn(false);
  pages.SetPageCount(3);
  panel.GetTransform().Find("Page0")->GetGameObject().GetComponent<UI::Toggle>()->SetIsOn(true);
  Step(2);
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 0);
  EXPECT_EQ(events, 2);
}

/// Five pages 100 wide in a 100 x 100 page view, filled from the instance pool.
class PageAdapters : public FrameworkTest {
 protected:
  // The callbacks are set before Reload, which asks them for the number of pages and fills the
  // first cells. Filling and recycling write to one log, told apart by their "fill" and "back"
  // prefixes.
  PageAdapters() {
    RegisterUIGame();
    panel = &ShowPanel(R"({"components": [{"type": "Canvas"}],
      "children": [
        {"name": "Pages", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "RectMask"},
          {"type": "ScrollView", "content": "@Pages/Content", "inertia": false, "vertical": false},
          {"type": "PageView", "pageSize": [100, 100]},
          {"type": "PageViewSimpleDelegate", "cellPrefab": "@Page", "highSensitivity": true},
          {"type": "ListViewPageScroll2", "pageToggles": ["@T0", "@T1"], "pageCellNumber": 1}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
        {"name": "Page", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "T0", "components": [{"type": "RectTransform"}, {"type": "Toggle"}]},
        {"name": "T1", "components": [{"type": "RectTransform"}, {"type": "Toggle"}]}]})");
    Run(R"(
      local pages = panel.Transform:Find("Pages").GameObject
      list = pages:GetComponent(PageView)
      delegate = pages:GetComponent(PageViewSimpleDelegate)
      log = {}
      delegate.NumberOfCellsDel = function() return 5 end
      delegate.CellRefreshDel = function(index, cell) log[#log + 1] = "fill " .. index end
      delegate.CellRecycleDel = function(index, cell) log[#log + 1] = "back " .. index end
      list:Reload()
      function takeLog() local text = table.concat(log, ","); log = {}; return text end)");
    Step();
  }
  GameObject* panel = nullptr;
};

TEST_F(PageAdapters, AFlickFasterThanFiveTurnsAPageAndCellsComeFromThePool) {
  EXPECT_THAT(Eval<std::string>("takeLog()"), HasSubstr("fill "));
  auto& view = *panel->GetComponentInChildren<PageView>();
  auto& delegate = *panel->GetComponentInChildren<PageViewSimpleDelegate>();
  auto& scroll = *panel->GetComponentInChildren<UI::ScrollView>();
  // Page 2 of 0 to 4 has a neighbour on either side, so a flick in either direction has somewhere
  // to go.
  view.JumpToIndex(2);
  Step(2);
  ASSERT_EQ(view.ActiveCellsMiddleIndex(), 2);
  // The limit itself does not count: 5 stays and 5.5 turns, whichever the sign.
  for (const auto& [speed, jumps] : {std::pair{5.0F, false}, {-5.0F, false}, {5.5F, true}, {-5.5F, true}}) {
    SCOPED_TRACE(speed);
    // The event is left empty: the decision rests on the scroll view's velocity, which therefore
    // has to be set right before the drag ends.
    scroll.SetVelocity({speed, 0});
    UI::PointerEventData event;
    delegate.OnEndDrag(event);
    EXPECT_EQ(view.IsJumping(), jumps);
    // Goes back to page 2 so that the next speed starts from the same place; the 60 frames let
    // that jump finish.
    if (jumps) Run("list:JumpToIndex(2)");
    Step(60);
  }

  // The page scroll over the list raises its event at once and switches the toggle of a page that has one.
  auto& pages = *panel->GetComponentInChildren<ListViewPageScroll2>();
  int events = 0;
  pages.JumpToPageEvent.Add([&] { ++events; });
  // Five pages over two toggles: page 1 has one to switch, page 4 has none. Of the three jumps the
  // one to -1 is ignored, which leaves two events.
  pages.SetPageCount(5);
  pages.JumpToPage(1);
  EXPECT_TRUE(view.IsJumping());
  EXPECT_TRUE(panel->GetTransform().Find("T1")->GetGameObject().GetComponent<UI::Toggle>()->IsOn());
  pages.JumpToPageImmidateWithoutToggle(4);
  pages.JumpToPageImmidate(-1);
  EXPECT_EQ(events, 2);
  Step(60);
  EXPECT_EQ(view.ActiveCellsMiddleIndex(), 4);
  EXPECT_THAT(Eval<std::string>("takeLog()"), HasSubstr("back "));
}

/// A vertical endless view 500 high, with children 100 high.
class LoopAdapters : public FrameworkTest {
 protected:
  LoopAdapters() { RegisterUIGame(); }

  // The height is a parameter so that a test can also ask for a template without any. The flush
  // listener logs just the index given to a child, in the order of the calls.
  LoopScrollView& Show(float childHeight) {
    GameObject& panel = ShowPanel(fmt::format(R"({{"components": [{{"type": "Canvas"}}],
      "children": [
        {{"name": "Loop", "components": [{{"type": "RectTransform", "sizeDelta": [100, 500]}},
          {{"type": "ScrollView", "inertia": false, "horizontal": false}},
          {{"type": "LoopScrollView", "isPage": true, "childItemPrefab": "@Item"}}]}},
        {{"name": "Item", "active": false, "components": [{{"type": "RectTransform", "sizeDelta": [100, {}]}}]}}]}})",
                                              childHeight));
    Run(R"(
      loop = panel:GetComponentInChildren(LoopScrollView)
      flushed = {}
      loop:AddFlushListener(function(child, index) flushed[#flushed + 1] = index end)
      function takeFlushed() local text = table.concat(flushed, ","); flushed = {}; return text end)");
    return *panel.GetComponentInChildren<LoopScrollView>();
  }
};

TEST_F(LoopAdapters, ChildrenMoveAcrossAndScrollingBackGivesNegativeIndices) {
  LoopScrollView& loop = Show(100);
  // Five children of 100 fill the view of 500 and four more are spare. All nine take 900, so the
  // content can move by 900 - 500 = 400.
  EXPECT_EQ(Eval<int>("loop.childCount"), 9);
  EXPECT_EQ(Eval<int>("loop.showChildCount"), 5);
  EXPECT_FLOAT_EQ(Eval<float>("loop.moveDistance"), 400);
  EXPECT_EQ(Eval<int>("#loop.goLinkedList"), 9);
  // The window settled in the middle of the children in the first frame: two moved before the start.
  EXPECT_EQ(Eval<int>("loop.firstGoIndex"), -2);
  Run("loop:FlushAllChild()");
  EXPECT_EQ(Eval<std::string>("takeFlushed()"), "-2,-1,0,1,2,3,4,5,6");
  auto& content = *loop.GetComponent<UI::ScrollView>()->Content();
  content.SetAnchoredPosition({0, -250});
  Step();
  // Only children that change ends are flushed, one at a time going outwards: -3 and then -4. The
  // nine now run from -4 to 4.
  EXPECT_EQ(Eval<std::string>("takeFlushed()"), "-3,-4");
  content.SetAnchoredPosition({0, 300});
  Step();
  // Five children move from the start to the end, turning -4 to 4 into 1 to 9.
  EXPECT_EQ(Eval<std::string>("takeFlushed()"), "5,6,7,8,9");
  Run("loop:FlushAllChild()");
  EXPECT_EQ(Eval<std::string>("takeFlushed()"), "1,2,3,4,5,6,7,8,9");

  // One cell is a quarter of the scroll; the nearest page rounds halves to the even one.
  EXPECT_FLOAT_EQ(loop.GetSingleChildNormalizePos(), 0.25F);
  // 0.375 / 0.25 = 1.5 rounds up to page 2, and 0.625 / 0.25 = 2.5 rounds down to page 2, so both
  // give 0.5.
  loop.GetComponent<UI::ScrollView>()->SetVerticalNormalizedPosition(0.375F);
  EXPECT_FLOAT_EQ(loop.GetNearestPagePos(), 0.5F);
  loop.GetComponent<UI::ScrollView>()->SetVerticalNormalizedPosition(0.625F);
  EXPECT_FLOAT_EQ(loop.GetNearestPagePos(), 0.5F);
  bool moved = false;
  // One child back lowers the position by 0.25, from 0.625 to 0.375. The callback tells that the
  // move has ended.
  loop.Move(-1, 0.1F, [&] { moved = true; });
  Step(10);
  EXPECT_TRUE(moved);
  EXPECT_NEAR(loop.GetComponent<UI::ScrollView>()->VerticalNormalizedPosition(), 0.375F, 1e-4);
}

TEST_F(LoopAdapters, ATemplateOfNoHeightGivesNoChildrenAndNoNaN) {
  // A height of 0 would otherwise be a divisor, both for the number of children and for the size
  // of a page.
  LoopScrollView& loop = Show(0);
  Step(3);
  EXPECT_EQ(Eval<int>("loop.childCount"), 0);
  EXPECT_EQ(Eval<std::string>("takeFlushed()"), "");
  EXPECT_FLOAT_EQ(loop.GetSingleChildNormalizePos(), 0);
  EXPECT_FALSE(std::isnan(loop.GetNearestPagePos()));
  // There is no page to snap to; the call and the frames after it only have to run through.
  loop.Snap();
  Step(20);
}

}  // namespace
}  // namespace Testing
