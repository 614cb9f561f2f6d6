/*
 * Checks how FlowLayoutGroup breaks its children into rows and how RadialLayoutGroup spreads them
 * on a circle. Group builds the container and appends its children to a shared list; Laid rebuilds
 * the layout and reads the areas back in the same order, so expected rectangles pair with the
 * widths by index. Other tests run single passes from C++ or a script, or load a template, and
 * check the widths and fields that the group reports.
 */
#include <vector>

#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/Layout.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/framework/layout/FlowLayout.h"
#include "ui/framework/layout/RadialLayoutGroup.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;

class FlowLayoutTest : public UIPanelTest {
 protected:
  /// A group 100 wide and 100 high with children of those widths, 10 high each.
  FlowLayoutGroup& Group(const std::vector<float>& widths) {
    // These 100 units are also where the rows wrap, as long as a test sets no working row width.
    RectTransform& rect = TopLeftRect(0, 0, 100, 100, nullptr, "Group");
    auto& group = rect.GetGameObject().AddComponent<FlowLayoutGroup>();
    for (float width : widths) children.push_back(&Sized(rect, width, 10));
    return group;
  }

  // Rebuilds the layout directly, without stepping a frame, and gives the areas relative to the
  // group's top left corner with y growing downwards.
  std::vector<Rect> Laid(FlowLayoutGroup& group) {
    Layout::RebuildNow(group.GetRectTransform());
    std::vector<Rect> areas;
    for (const Ref<RectTransform>& child : children) areas.push_back(Placed(*child, group.GetRectTransform()));
    return areas;
  }

  // Laid walks the whole list, so a test that builds a second group must empty it first.
  std::vector<Ref<RectTransform>> children;
};

TEST_F(FlowLayoutTest, RowsWrapAlignAndTakeTheirPadding) {
  struct Case {
    const char* name;
    std::vector<float> widths;
    TextAnchor alignment;
    std::vector<float> rowPadding;
    std::vector<Rect> expected;
  };
  // At 100 wide, 60 + 50 = 110 wraps, while 50 + 30 = 80 shares the second row. Centring leaves
  // half of the free width on the left, (100 - 60) / 2 = 20 and (100 - 80) / 2 = 10; right
  // alignment leaves all of it, 40 and 20. Row padding is a left inset for each row: {20} moves
  // the first row, and the second, which has no entry, starts at 0.
  const std::vector<Case> cases = {
      {"wraps", {60, 50, 30}, TextAnchor::UpperLeft, {}, {{0, 0, 60, 10}, {0, 10, 50, 10}, {50, 10, 30, 10}}},
      {"caps a wide child to the row", {150, 20}, TextAnchor::UpperLeft, {}, {{0, 0, 100, 10}, {0, 10, 20, 10}}},
      // Lower alignment takes the children from the end and stacks the rows up from the bottom.
      {"lower", {60, 50, 30}, TextAnchor::LowerLeft, {}, {{0, 80, 60, 10}, {0, 90, 50, 10}, {50, 90, 30, 10}}},
      {"centred", {60, 50, 30}, TextAnchor::UpperCenter, {}, {{20, 0, 60, 10}, {10, 10, 50, 10}, {60, 10, 30, 10}}},
      {"right", {60, 50, 30}, TextAnchor::UpperRight, {}, {{40, 0, 60, 10}, {20, 10, 50, 10}, {70, 10, 30, 10}}},
      {"row padding", {60, 50, 30}, TextAnchor::UpperLeft, {20}, {{20, 0, 60, 10}, {0, 10, 50, 10}, {50, 10, 30, 10}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    children.clear();
    FlowLayoutGroup& group = Group(test.widths);
    group.SetChildAlignment(test.alignment);
    group.SetRowPadding(test.rowPadding);
    EXPECT_EQ(Laid(group), test.expected);
    Destroy(Ref(group.GetGameObject()));
    Step();
  }
}

TEST_F(FlowLayoutTest, SpacingSeparatesChildrenAndRowsAndTheLastRowLosesOneSpacingTooMany) {
  FlowLayoutGroup& group = Group({60, 50, 30});
  group.SetSpacing({5, 4});
  group.SetRowAlignment(FlowLayout::RowAnchor::Lower);
  // A smaller third child makes the row anchor visible: its row starts at 10 + 4 = 14 and is 10
  // high, so a child of 6 at the bottom starts at 14 + 10 - 6 = 18.
  children[2]->GetGameObject().GetComponent<LayoutElement>()->SetPreferredHeight(6);
  EXPECT_EQ(Laid(group), (std::vector<Rect>{{0, 0, 60, 10}, {0, 14, 50, 10}, {55, 18, 30, 6}}));
  // Two rows of 10 and one gap of 4; no spacing follows the last row.
  EXPECT_FLOAT_EQ(group.PreferredHeight(), 24);
  EXPECT_FLOAT_EQ(group.MaxRowWidth(), 85);
  // Measured, the last row is 50 + 5 + 30; placed, one spacing less.
  EXPECT_FLOAT_EQ(group.LastRowWidth(), 80);
  // Measures again, which brings back the 5 that placing had taken off.
  group.UpdateLayoutHorizontal();
  EXPECT_FLOAT_EQ(group.LastRowWidth(), 85);
}

TEST_F(FlowLayoutTest, AFittedGroupWrapsAtItsWorkingWidthAndReportsItsWidestRow) {
  FlowLayoutGroup& group = Group({60, 50, 30});
  auto& fitter = group.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // The fitter derives the group's width from its content, so the wrapping point has to come from
  // here: 60 + 50 = 110 fits into 120, and 30 more would not.
  group.SetWorkingRowWidth(120);
  EXPECT_EQ(Laid(group), (std::vector<Rect>{{0, 0, 60, 10}, {60, 0, 50, 10}, {0, 10, 30, 10}}));
  EXPECT_EQ(group.GetRectTransform().SizeDelta(), Vector2(110, 20));
  EXPECT_FLOAT_EQ(group.MinWidth(), 110);
  // A minimum above the widest row wins, 150 against 110.
  group.SetMinRowWidth(150);
  Layout::RebuildNow(group.GetRectTransform());
  EXPECT_FLOAT_EQ(group.GetRectTransform().SizeDelta().x, 150);
}

TEST_F(FlowLayoutTest, ScriptsRunThePassesAndReadTheWidths) {
  FlowLayoutGroup& group = Group({60, 50, 30});
  SetGlobal("group", Ref(group));
  // Inputs are calculated before anything is placed, and horizontal goes before vertical. Spacing
  // is zero here, so the placed and the measured width are both 50 + 30 = 80.
  Run(R"(group:CalculateLayoutInputHorizontal()
         group:CalculateLayoutInputVertical()
         group:SetLayoutHorizontal()
         group:SetLayoutVertical()
         placed = group.LastRowWidth
         group:UpdateLayoutVertical()
         measured = group.LastRowWidth
         group.LastRowWidth = 7)");
  EXPECT_FLOAT_EQ(Eval<float>("placed"), 80);
  EXPECT_FLOAT_EQ(Eval<float>("measured"), 80);
  EXPECT_FLOAT_EQ(group.LastRowWidth(), 7);
  // The result is the height of both rows, 10 + 10.
  EXPECT_FLOAT_EQ(Eval<float>("group:SetLayout(1, true)"), 20);
  EXPECT_EQ(Eval<Vector2>("group.Spacing"), Vector2());
  EXPECT_FLOAT_EQ(Eval<float>("group.WorkingRowWidth"), 0);
  EXPECT_FALSE(Eval<bool>("group.IsLowerAlign"));
}

TEST_F(FlowLayoutTest, TemplatesStoreTheFields) {
  GameObject& panel = ShowPanel(R"({"components": [{"type": "Canvas"}], "children": [{"name": "Flow", "components": [
      {"type": "RectTransform", "sizeDelta": [100, 100]},
      {"type": "FlowLayoutGroup", "spacing": [2, 3], "rowAlignment": "Middle", "workingRowWidth": 90,
       "minRowWidth": 40, "rowPadding": [5, 6], "childAlignment": "LowerRight"}]}]})");
  auto& group = panel.GetTransform().Find("Flow")->GetGameObject().RequireComponent<FlowLayoutGroup>();
  EXPECT_EQ(group.Spacing(), Vector2(2, 3));
  EXPECT_EQ(group.RowAlignment(), FlowLayout::RowAnchor::Middle);
  EXPECT_FLOAT_EQ(group.WorkingRowWidth(), 90);
  EXPECT_FLOAT_EQ(group.MinRowWidth(), 40);
  EXPECT_EQ(group.RowPadding(), (std::vector<float>{5, 6}));
  EXPECT_TRUE(group.IsRightAlign() && group.IsLowerAlign() && !group.IsCenterAlign() && !group.IsMiddleAlign());
}

TEST_F(FlowLayoutTest, ARadialGroupPutsItsChildrenOnACircle) {
  RectTransform& rect = TopLeftRect(50, 50, 100, 100);
  auto& radial = rect.GetGameObject().AddComponent<RadialLayoutGroup>();
  radial.SetDistance(10);
  // The circle is divided by the number of children, 360 / 4 = 90 degrees apart. Dividing by the 3
  // gaps between them would put the last child on top of the first.
  radial.SetMaxAngle(360);
  for (int i = 0; i < 4; ++i) children.push_back(&Sized(rect, 5, 5));
  Layout::RebuildNow(rect);
  const std::vector<Vector2> expected = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}};
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 at = children[i]->LocalPosition();
    // Sines and cosines of right angles are not exact in floating point, hence the tolerance.
    EXPECT_NEAR(at.x, expected[i].x, 1e-4);
    EXPECT_NEAR(at.y, expected[i].y, 1e-4);
    EXPECT_EQ(children[i]->Pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(children[i]->AnchorMin(), Vector2(0.5f, 0.5f));
  }
  RectTransform& empty = TopLeftRect(0, 0, 10, 10);
  empty.GetGameObject().AddComponent<RadialLayoutGroup>().CalculateRadial();  // No children, no division.
}

}  // namespace
}  // namespace Testing
