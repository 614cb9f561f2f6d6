/*
 * Spawns a scrolling list of three collapsible sections from JSON and checks how opening and
 * closing them changes panel heights, spacing and the scroll position. `Section` writes one header
 * and its panel, `List` puts three of them under a ScrollView with an Accordion and lets the
 * closing animations run out, and `Header` and `Panel` fetch the parts by index. The numbers in
 * the tests follow from that layout: a header is 30 high, an open panel 80 + 10 + 20 = 110, and a
 * closed one takes no room.
 */
#include <string>

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/framework/accordion/Accordion.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;

/// A header 30 high and its panel: a column of one 80-high child, 10 apart from a second one of 20.
std::string Section(int index, bool open) {
  // The index goes into both names and into the `@Panel` reference, so the header's content is
  // found by name; two sections with the same index would share it.
  const std::string name = std::to_string(index);
  return R"({"name": "Header)" + name + R"(", "components": [
              {"type": "RectTransform"}, {"type": "LayoutElement", "preferredHeight": 30},
              {"type": "AccordionElement", "isOn": )" +
         (open ? "true" : "false") + R"(, "content": "@Panel)" + name + R"(:LayoutElement"}]},
            {"name": "Panel)" +
         name + R"(", "components": [
              {"type": "RectTransform"}, {"type": "LayoutElement"},
              {"type": "VerticalLayoutGroup", "spacing": 10, "childForceExpandHeight": false}],
             "children": [
              {"components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredHeight": 80}]},
              {"components": [{"type": "RectTransform"}, {"type": "LayoutElement", "preferredHeight": 20}]}]})";
}

// Sections start as open, closed, closed, which makes the content 140 + 30 + 30 = 200 high. Tests
// change a section through its header and then step frames.
class AccordionTest : public UIPanelTest {
 protected:
  /// A view over a list of three sections, of which the first is open.
  GameObject& List(const char* transition, int viewHeight = 100) {
    // The pieces around the raw strings are the view's height, the transition and the three
    // sections; the JSON is one object only once they are joined.
    GameObject& root = Spawn(std::string(R"({"name": "View", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, )" +
                                         std::to_string(viewHeight) + R"(]},
        {"type": "ScrollView", "content": "@List", "horizontal": false, "movementType": "Clamped",
         "inertia": false},
        {"type": "Accordion", "transitionType": ")") +
                                 transition + R"(", "transitionDuration": 0.3}],
      "children": [{"name": "List", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
        {"type": "VerticalLayoutGroup", "childForceExpandHeight": false},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
       "children": [)" + Section(0, true) +
                                 ", " + Section(1, false) + ", " + Section(2, false) + "]}]}",
                             &canvas->GetTransform());
    Step(30);  // The closed sections close by their animation.
    return root;
  }

  // The result of Find is used unchecked, so the index must be 0 to 2.
  static AccordionElement& Header(GameObject& root, int index) {
    return *root.GetTransform().Find("List/Header" + std::to_string(index))->GetComponent<AccordionElement>();
  }
  static LayoutElement& Panel(GameObject& root, int index) {
    return *root.GetTransform().Find("List/Panel" + std::to_string(index))->GetComponent<LayoutElement>();
  }
};

TEST_F(AccordionTest, OpeningTheLastSectionScrollsItIntoView) {
  // 150 is chosen so that a whole open section of 140 fits into the view.
  GameObject& root = List("Tween", 150);
  ScrollView& view = *root.GetComponent<ScrollView>();
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);
  Header(root, 2).SetIsOn(true);
  Step(40);
  // Sections of 30 + 110, 30 and 30 + 110: the last panel's end is brought to the viewport's bottom.
  EXPECT_FLOAT_EQ(Panel(root, 2).PreferredHeight(), 110);
  // Position 1 is the top and 0 the bottom. With sections 0 and 2 open the content is 310 high,
  // and its end can only be reached at 0.
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);
  EXPECT_LT(Header(root, 2).ScrollTarget(), 0);
  const Rect viewArea = ScreenArea(view.GetRectTransform());
  const Rect panelArea = ScreenArea(Panel(root, 2).GetRectTransform());
  // Screen areas count y from the bottom, so these two lines hold the panel between the viewport's
  // lower and upper edge, with half a pixel to spare.
  EXPECT_GE(panelArea.y, viewArea.y - 0.5f);
  EXPECT_LE(panelArea.YMax(), viewArea.YMax() + 0.5f);
}

TEST_F(AccordionTest, ASectionTallerThanTheViewIsScrolledToItsHeader) {
  // Here the open section of 140 does not fit into 100, so its header wins over its end.
  GameObject& root = List("Tween", 100);
  ScrollView& view = *root.GetComponent<ScrollView>();
  Header(root, 2).SetIsOn(true);
  Step(40);
  // The header starts 170 down a scrollable length of 310 - 100.
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 1 - 170.0f / 210, 1e-4);
  const Rect viewArea = ScreenArea(view.GetRectTransform());
  EXPECT_NEAR(ScreenArea(Header(root, 2).GetRectTransform()).YMax(), viewArea.YMax(), 0.5f);
}

TEST_F(AccordionTest, ATweenWaitsAFrameThenGrowsHeightAndSpacingToTheirEnds) {
  GameObject& root = List("Tween");
  LayoutElement& panel = Panel(root, 1);
  auto& column = *panel.GetComponent<LinearLayoutGroup>();
  // Closed by a tween, a panel is switched off as well as flattened to 0.
  EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel.PreferredHeight(), 0);
  EXPECT_FLOAT_EQ(column.Spacing(), 0);  // The last closing left it there.

  Header(root, 1).SetIsOn(true);
  // The panel is switched on at once, before its height starts to grow.
  EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
  Step();
  // The first frame after opening still shows 0; growth is seen from the next ones.
  EXPECT_FLOAT_EQ(panel.PreferredHeight(), 0);
  Step(9);
  // Ten frames in, the 0.3 second tween is under way but not done; twenty more are enough to end
  // it.
  EXPECT_GT(panel.PreferredHeight(), 0);
  EXPECT_LT(panel.PreferredHeight(), 110);
  EXPECT_GT(column.Spacing(), 0);
  Step(20);
  // Measured with the full spacing even though it was at 0, and ended with the spacing in place.
  EXPECT_FLOAT_EQ(panel.PreferredHeight(), 110);
  EXPECT_FLOAT_EQ(column.Spacing(), 10);
  EXPECT_FALSE(Header(root, 1).IsAnimating());

  Header(root, 1).SetIsOn(false);
  Step(30);
  EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(panel.PreferredHeight(), 0);
  EXPECT_FLOAT_EQ(column.Spacing(), 0);
}

TEST_F(AccordionTest, InstantSectionsAndTweensWithoutDurationSwitchAtOnce) {
  struct Case {
    const char* name;
    const char* transition;
    float duration;
  };
  const Case cases[] = {{"instant", "Instant", 0.3f}, {"no duration", "Tween", 0}, {"negative", "Tween", -1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    GameObject& root = List(test.transition);
    // Set only after `List` has returned, so the sections are first closed with the duration of
    // 0.3 from the JSON.
    root.GetComponent<Accordion>()->SetTransitionDuration(test.duration);
    LayoutElement& panel = Panel(root, 1);
    Header(root, 1).SetIsOn(true);
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // Opening without an animation leaves -1 here, not the measured 110 that a tween ends with.
    EXPECT_FLOAT_EQ(panel.PreferredHeight(), -1);
    EXPECT_FALSE(Header(root, 1).IsAnimating());
    Header(root, 1).SetIsOn(false);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(panel.PreferredHeight(), 0);
    // The next case spawns objects with the same names, so this list goes first and a frame passes
    // in between.
    Destroy(Ref(root));
    Step();
  }
}

TEST_F(AccordionTest, AVisibleSectionIsNotScrolledAndAPanelWithoutLayoutIsRefused) {
  GameObject& root = List("Tween");
  ScrollView& view = *root.GetComponent<ScrollView>();
  // Section 0 is higher than the view, but its header already lies at the top, so a refresh has
  // nothing to scroll.
  Header(root, 0).Refresh();
  Step(30);
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);

  Spawn(R"({"components": [{"type": "RectTransform"}, {"type": "AccordionElement", "content": "@Bare:LayoutElement"}],
            "children": [{"name": "Bare", "components": [{"type": "RectTransform"}, {"type": "LayoutElement"}]}]})",
        &canvas->GetTransform());
  const std::vector<std::string> errors = TakeErrors();
  // An assertion that ends the test, since front() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.front(), ::testing::HasSubstr("layout group"));
}

}  // namespace
}  // namespace Testing
