/*
 * Sets up rectangles and layout components and compares the areas they end up with, with y growing
 * upwards. Plain anchors answer at once, while the areas given by layout groups and fitters are
 * read after a Step, which runs the layout.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "support/UIFixture.h"

namespace Vell::UI {
namespace {

using LayoutTest = Testing::UIFixture;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsAndKeepTheirPlaceOnRequest) {
  RectTransform& parent = NewRect({10, 10, 100, 100});
  RectTransform& child = NewRect({}, &parent);
  child.SetAnchors({0.5f, 0}, {1, 1});
  child.SetOffsets({5, 5}, {-5, -5});
  // From 10 + 50 + 5 = 65 to 110 - 5 = 105. Once the parent is 200 x 50, the same anchors give 10
  // + 100 + 5 = 115 to 205.
  EXPECT_EQ(AreaOf(child), Rect(65, 15, 40, 90));
  parent.SetOffsetMax({210, 60});
  EXPECT_EQ(AreaOf(child), Rect(115, 15, 90, 40));

  RectTransform& pin = NewRect({50, 50, 10, 10});
  // SetParent keeps the place on screen and rewrites the anchored position: centre 55 less the
  // parent's corner 10 is 45. Instantiate keeps the 45 instead, so the copy's corner lands at 40
  // on the canvas.
  pin.SetParent(&parent);
  EXPECT_EQ(AreaOf(pin), Rect(50, 50, 10, 10));
  EXPECT_EQ(pin.AnchoredPosition(), Vector2(45, 45));
  EXPECT_EQ(AreaOf(*Instantiate(Ref(pin), &canvas->GetTransform())), Rect(40, 40, 10, 10));
}

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleSizes) {
  auto& row = New<HorizontalLayoutGroup>({0, 0, 200, 30});
  row.SetPadding({5, 5, 2, 8});
  row.SetSpacing(10);
  row.SetChildForceExpandHeight(true);
  auto& fixed = New<LayoutElement>({}, &row.GetTransform());
  fixed.SetMinWidth(20);
  fixed.SetPreferredWidth(60);
  auto& rest = New<LayoutElement>({}, &row.GetTransform());
  rest.SetFlexibleWidth(1);
  New<LayoutElement>({}, &row.GetTransform()).SetIgnoreLayout(true);
  Step();
  // Padding takes 10 of the 200 and the gap 10; the fixed child gets its preferred 60 and the
  // flexible one the other 120. The ignored child costs neither room nor a gap.
  EXPECT_EQ(AreaOf(fixed), Rect(5, 8, 60, 20));
  EXPECT_EQ(AreaOf(rest), Rect(75, 8, 120, 20));

  row.GetRectTransform().SetSizeAlong(Axis::Horizontal, 60);
  Step();
  // Now 40 is left, between the fixed child's minimum of 20 and its preferred 60, so it takes it
  // all.
  EXPECT_EQ(AreaOf(fixed).width, 40);
  fixed.GetGameObject().SetActive(false);
  Step();
  EXPECT_EQ(AreaOf(rest).width, 50);
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextInTheSameFrame) {
  auto& column = New<VerticalLayoutGroup>({0, 0, 60, 1});
  AddTo<ContentSizeFitter>(column).SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Text& label = NewText({}, "品品品", &column.GetTransform());
  Step();
  const float line = AreaOf(column).height;
  EXPECT_GT(line, 20);
  label.SetText("品品品品品品品");
  Step();
  // Three characters fill a line, so seven need three lines. The height depends on the width, and
  // both settle within one Step.
  EXPECT_EQ(AreaOf(column).height, 3 * line);
  EXPECT_EQ(label.Generator().VisibleCharacterCount(), 7);
  AddTo<LayoutElement>(label).SetPreferredHeight(5);
  EXPECT_EQ(Layout::PreferredSize(label.GetRectTransform(), Axis::Vertical), 5);
}

TEST_F(LayoutTest, AGridFillsFromItsCorner) {
  auto& grid = New<GridLayoutGroup>({0, 0, 100, 100});
  grid.SetCellSize({30, 20});
  grid.SetSpacing({5, 5});
  for (int cell = 0; cell < 4; ++cell) NewRect({}, &grid.GetTransform());
  const Transform& last = NewRect({}, &grid.GetTransform());
  Step();
  // Three columns fit (3 x 30 + 2 x 5 = 100), so the fifth cell is second in the second row, at y
  // = 100 - 20 - 5 - 20 = 55.
  EXPECT_EQ(AreaOf(last), Rect(35, 55, 30, 20));
  EXPECT_EQ(grid.PreferredHeight(), 45);
  grid.SetStartAxis(Axis::Vertical);
  grid.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  Step();
  // Four rows fit, so the fifth cell opens a second column left of the first. The 65 x 95 block
  // stays at the upper left, which puts that cell at (0, 5).
  EXPECT_EQ(AreaOf(last), Rect(0, 5, 30, 20));
}

TEST_F(LayoutTest, AnAspectFitterFollowsItsParent) {
  RectTransform& parent = NewRect({0, 0, 100, 100});
  auto& fitter = New<AspectRatioFitter>({}, &parent);
  fitter.SetAspectRatio(2);
  fitter.SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
  Step();
  EXPECT_EQ(AreaOf(fitter), Rect(0, 25, 100, 50));
  parent.SetOffsetMax({100, 20});
  Step();
  EXPECT_EQ(AreaOf(fitter), Rect(30, 0, 40, 20));
}

}  // namespace
}  // namespace Vell::UI
