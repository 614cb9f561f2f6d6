/*
 * Checks a list that holds cell views just for the part in view, using a data source that records
 * what the list asks for. The fixture's list is 100 units high with cells of 20, so five fit
 * exactly and a sixth shows when it rests between two cells. Tests change the source's count or
 * sizes and then call ReloadData or Step, which makes the list ask again. The source's records add
 * up until a test clears them.
 */
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

#include "engine/base/Error.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/RecyclingScroller.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/ScrollerCell.h"
#include "support/UIFixture.h"

namespace Vell::UI {
namespace {

using namespace Testing;

/// Cells red for even indices and blue for odd ones, 20 units long unless `size` says otherwise. `asked` lists each
/// index asked for, `made` every cell object handed out.
struct Cells final : RecyclingScroller::DataSource {
  int GetNumberOfCells(RecyclingScroller& /*scroller*/) override { return count; }
  float GetCellViewSize(RecyclingScroller& /*scroller*/, int dataIndex) override { return size(dataIndex); }
  Ref<ScrollerCell> GetCellView(RecyclingScroller& scroller, int dataIndex, int /*cellIndex*/) override {
    // Throws before a cell is taken from the scroller, so a failure leaves no trace in `asked` or
    // `made`.
    if (dataIndex == failAt) throw std::runtime_error("no cell here");
    Ref<ScrollerCell> cell = scroller.GetCellView(cellTemplate);
    cell->GetComponent<Image>()->SetColor(dataIndex % 2 == 0 ? Color::Red : Color::Blue);
    asked.push_back(dataIndex);
    // Ids tell reused objects from new ones: the size of the set is the number of distinct cells
    // handed out.
    made.insert(cell->Cell()->id);
    return cell;
  }

  int count = 0;
  std::function<float(int)> size = [](int) { return 20.0F; };
  int failAt = -1;
  Ref<ScrollerCell> cellTemplate;
  std::vector<int> asked;
  std::set<int32_t> made;
};

/// A list 100 x 100 in the middle of the screen.
class RecyclingScrollerTest : public UIFixture {
 protected:
  RecyclingScrollerTest() {
    // Without inertia or overshoot the list stays where a drag left it, so its position can be
    // reckoned with.
    view.SetInertia(false);
    view.SetMovementType(ScrollView::MovementType::Clamped);
    view.SetHorizontal(false);
    Image& cell = NewImage({0, 0, 100, 20});
    cell.GetGameObject().SetActive(false);
    cells->cellTemplate = AddTo<ScrollerCell>(cell);
    scroller.SetDelegate(cells);
  }

  std::vector<int> Shown() const {
    std::vector<int> indices;
    for (const Ref<ScrollerCell>& cell : scroller.ActiveCellViews()) indices.push_back(cell->DataIndex());
    return indices;
  }
  // Half open: Range(0, 5) is 0 to 4.
  static std::vector<int> Range(int start, int end) {
    std::vector<int> indices;
    for (int index = start; index < end; ++index) indices.push_back(index);
    return indices;
  }

  // Members are built in this order before the constructor's body runs; the scroller is added to
  // the view, so the view has to come first.
  ScrollView& view = NewScrollView({50, 50, 100, 100}, {100, 100});
  RecyclingScroller& scroller = AddTo<RecyclingScroller>(view);
  std::shared_ptr<Cells> cells = std::make_shared<Cells>();
};

TEST_F(RecyclingScrollerTest, DraggingRefillsRecycledCellsWithConsecutiveIndices) {
  cells->count = 1000;
  Step();
  EXPECT_EQ(Shown(), Range(0, 5));
  EXPECT_THAT(ScreenPixel(100, 145), IsColor(Color::Red));
  EXPECT_THAT(ScreenPixel(100, 125), IsColor(Color::Blue));

  for (int drag = 0; drag < 3; ++drag) Drag({100, 60}, {100, 140});
  const float scrolled = scroller.ScrollPosition();
  ASSERT_GT(scrolled, 150);
  const int top = static_cast<int>(std::floor(scrolled / 20));
  // Scrolled by 230, for example, the top cell is 11 and shows its lower 10 units, so the view
  // holds 11 to 16. At an exact multiple of 20, five cells fill it.
  EXPECT_EQ(Shown(), Range(top, top + (std::fmod(scrolled, 20.0F) > 0 ? 6 : 5)));
  // Every index came once, in ascending order, and the cells that left served again.
  EXPECT_EQ(cells->asked, Range(0, scroller.EndDataIndex()));
  EXPECT_LE(cells->made.size(), 6U);
  // The cell at the view's top shows its own colour.
  const Color topColor = top % 2 == 0 ? Color::Red : Color::Blue;
  // Probes one pixel above the top cell's lower edge. Scrolled by 230, cell 11 ends 240 - 230 = 10
  // below the view's top, at 140, so the pixel is at 141.
  EXPECT_THAT(ScreenPixel(100, 150 - static_cast<int>(std::ceil((top + 1) * 20 - scrolled)) + 1), IsColor(topColor));

  // Back at the start the leading cells are asked for again, still in ascending order.
  cells->asked.clear();
  scroller.JumpToDataIndex(0);
  // Read before the Step, so the jump itself must have filled the list.
  EXPECT_EQ(cells->asked, Range(0, 5));
  Step();
  EXPECT_THAT(ScreenPixel(100, 145), IsColor(Color::Red));
}

TEST_F(RecyclingScrollerTest, JumpsReachACellsStartAtOnceOrLinearlyAndStopAtTheEndUnlessTold) {
  cells->count = 100;
  cells->size = [](int index) { return index % 2 == 0 ? 10.0F : 30.0F; };
  scroller.SetSpacing(2);
  scroller.ReloadData();
  EXPECT_FLOAT_EQ(scroller.GetScrollPositionForDataIndex(3), 10 + 30 + 10 + 3 * 2);
  // The 50 pairs of 40 and the 99 gaps come to 2198, less the 100 in view.
  EXPECT_FLOAT_EQ(scroller.ScrollSize(), 50 * 40 + 99 * 2 - 100);

  int completed = 0;
  const Action done = [&] { ++completed; };
  scroller.JumpToDataIndex(3, 0, done);
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 56);
  EXPECT_EQ(scroller.StartDataIndex(), 3);
  EXPECT_EQ(completed, 1);

  scroller.JumpToDataIndex(200, 0, done);
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), scroller.ScrollSize());
  EXPECT_EQ(scroller.EndDataIndex(), 100);
  // With the stop at the end switched off, cell 99 goes to the view's top, at 2168 instead of
  // 2098, and the 70 units below it stay empty.
  scroller.JumpToDataIndex(99, 0, done, false);
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), scroller.GetScrollPositionForDataIndex(99));
  EXPECT_EQ(Shown(), std::vector<int>{99});

  scroller.JumpToDataIndex(0, 0);
  scroller.JumpToDataIndex(20, 0.5F, done);
  Step(15);
  // Cell 20 starts at 10 x 40 + 20 x 2 = 440. Fifteen frames are about half of the 0.5 seconds,
  // and 16 allows for one frame's travel of about 15.
  EXPECT_NEAR(scroller.ScrollPosition(), 440 * 0.5F, 16);
  // The three calls so far come from the instant jumps; a gradual jump reports when it arrives.
  EXPECT_EQ(completed, 3);
  Step(20);
  EXPECT_FLOAT_EQ(scroller.ScrollPosition(), 440);
  EXPECT_EQ(completed, 4);
  EXPECT_EQ(scroller.StartDataIndex(), 20);
}

TEST_F(RecyclingScrollerTest, NothingToShowGivesNoCellsAndNoNaN) {
  // No cells; cells of no, negative or undefined length; a view of no height.
  scroller.ReloadData();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FLOAT_EQ(scroller.ScrollSize(), 0);
  // With nothing to scroll, the share would be 0 / 0, so it has to be given as 0.
  EXPECT_FLOAT_EQ(scroller.NormalizedScrollPosition(), 0);
  scroller.JumpToDataIndex(5, 0.2F);
  Step(20);

  cells->count = 50;
  // Such lengths count as 0. Added up as they are, a single NaN would turn the whole scroll size
  // into NaN.
  cells->size = [](int index) { return index % 2 == 0 ? std::nanf("") : -5.0F; };
  scroller.ReloadData();
  EXPECT_FLOAT_EQ(scroller.ScrollSize(), 0);
  EXPECT_TRUE(Shown().empty());

  cells->size = [](int) { return 20.0F; };
  view.GetRectTransform().SetSizeDelta({100, 0});
  scroller.ReloadData();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(std::isnan(scroller.NormalizedScrollPosition()));
}

TEST_F(RecyclingScrollerTest, AFailingDataSourcePassesTheErrorOnAndLeavesTheListWhole) {
  cells->count = 10;
  cells->failAt = 3;
  EXPECT_THROW(scroller.ReloadData(), std::runtime_error);
  // Cells obtained before the throw stay shown, and the next reload takes them up again: five
  // objects serve both.
  EXPECT_EQ(Shown(), Range(0, 3));
  cells->failAt = -1;
  scroller.ReloadData();
  EXPECT_EQ(Shown(), Range(0, 5));
  EXPECT_LE(cells->made.size(), 5U);

  // A data source that is part of a destroyed object counts as none.
  auto& owner = AddTo<Image>(NewRect({}));
  Cells inner;
  inner.count = 10;
  inner.cellTemplate = cells->cellTemplate;
  // The owner's life stands in for the source's: `inner` still exists when the owner is destroyed,
  // yet the list stops asking it.
  scroller.SetDataSource(inner, Ref<Object>(owner));
  scroller.ReloadData();
  EXPECT_EQ(Shown(), Range(0, 5));
  DestroyImmediate(Ref<Object>(owner.GetGameObject()));
  scroller.ReloadData();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(scroller.NumberOfCells(), 0);
}

}  // namespace
}  // namespace Vell::UI
