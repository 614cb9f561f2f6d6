/*
 * Checks that a rich text group cuts long text into rows, keeps the markup colour in both of them
 * and caches its text on Clear; a last test sends a click through overlays to a button. The group
 * relies on a flow layout with a fixed row width and on a text prefab outside it, both set up by
 * Group(). Drawn rows are judged by their pixels on the screen.
 */
#include <string>

#include "engine/input/SimulatedInput.h"
#include "engine/text/Font.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/game/Register.h"
#include "ui/game/passthrough/PenetratEvent.h"
#include "ui/game/richtext/RichTextGroup2.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;

class RichTextGroup2Test : public UIPanelTest {
 protected:
  RichTextGroup2Test() { RegisterUIGame(); }

  RichTextGroup2& Group() {
    RectTransform& rect = TopLeftRect(0, 0, 100, 100, nullptr, "Flow");
    // This width is what makes the group break text, and the length of the long text is chosen
    // against it.
    rect.GetGameObject().AddComponent<FlowLayoutGroup2>().SetWorkingRowWidth(100);
    auto& group = rect.GetGameObject().AddComponent<RichTextGroup2>();
    auto& prefab = NewObject("Prefab").AddComponent<Text>();
    prefab.SetFontSize(20);
    group.SetTextPrefab(&prefab);
    return group;
  }
};

TEST_F(RichTextGroup2Test, LongColouredTextDrawsTwoColouredRows) {
  RichTextGroup2& group = Group();
  SetGlobal("group", Ref(group));
  // Long enough for a second row but not for a third: if the advance were 12, there would be 12
  // letters, 144 wide against rows of 100.
  const int letters = 150 / Font::Default()->Advance('E', 20);
  Run("group:AddText('<color=#f00>' .. string.rep('E', " + std::to_string(letters) + ") .. '</color>')");
  // The text is already split when AddText returns, before a frame has run.
  ASSERT_EQ(group.Childrens().size(), 2);
  Step();
  const Bitmap screen = ScreenPixels();
  const Rect first = ScreenArea(RectTransform::Of(*group.Childrens()[0]));
  const Rect second = ScreenArea(RectTransform::Of(*group.Childrens()[1]));
  // Screen y grows upwards here, so the lower row has the smaller maximum.
  EXPECT_LT(second.YMax(), first.YMax() - 10);
  for (const Rect& row : {first, second}) {
    const auto [red, other] = RedAndOtherPixels(screen, row);
    EXPECT_GT(red, 30);
    // A row that lost its colour when the text was cut would fail here.
    EXPECT_EQ(other, 0);
  }
}

TEST_F(RichTextGroup2Test, AnObjectWithoutWidthIsNotListedAndTheCacheIsTheGames) {
  RichTextGroup2& group = Group();
  GameObject& pool = NewObject("Pool");
  SetGlobal("pool", Ref(pool.GetTransform()));
  Run("RichTextGroup2.SetPool(pool, nil)");
  // With a width of 0 it still becomes a child of the group but stays out of Childrens, so the one
  // entry counted below is the text.
  GameObject& empty = TopLeftRect(0, 0, 0, 10, nullptr, "Empty").GetGameObject();
  group.AddObject(Ref(empty));
  group.AddText("ab");
  EXPECT_EQ(empty.GetTransform().Parent(), &group.GetTransform());
  EXPECT_EQ(group.Childrens().size(), 1);
  group.Clear();
  Step();
  EXPECT_EQ(empty.GetTransform().Parent(), &group.GetTransform());  // Left in place.
  // Clear put the text item into this class's cache. RichTextGroup has a separate one, which stays
  // at 0.
  EXPECT_EQ(RichTextGroup2::SharedCache().TextItemCacheCount(), 1);
  EXPECT_EQ(RichTextGroup::SharedCache().TextItemCacheCount(), 0);
  Run("RichTextGroup2.ClearPool()");
  EXPECT_EQ(RichTextGroup2::SharedCache().TextItemCacheCount(), 0);
}

/// Writes down the clicks and submits that it gets.
class Recorder : public EventTrigger {
 public:
  std::string log;

 private:
  void OnSubmit(EventData&) override { log += "submit "; }
  void OnPointerClick(PointerEventData&) override { log += "click "; }
};

TEST_F(RichTextGroup2Test, APenetratEventPassesSubmitThenClickAndStackedOnesEnd) {
  // One overlay passes submit and then click to the button. With two, the event goes from the
  // upper overlay to the lower one and ends there, so the button hears nothing.
  const struct {
    int overlays;
    const char* expected;
  } cases[] = {{1, "submit click "}, {2, ""}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.overlays);
    RectTransform& button = TopLeftRect(50, 50, 100, 100, nullptr, "Button");
    button.GetGameObject().AddComponent<Image>();
    auto& recorder = button.GetGameObject().AddComponent<Recorder>();
    std::vector<Ref<GameObject>> overlays;
    for (int i = 0; i < test.overlays; ++i) {
      GameObject& overlay = TopLeftRect(50, 50, 100, 100, nullptr, "Overlay").GetGameObject();
      overlay.AddComponent<Image>().SetColor(Color::Clear);
      overlay.AddComponent<PenetratEvent>();
      overlays.emplace_back(&overlay);
    }
    SimulatedInput::Click({100, 100});
    Step(4);
    EXPECT_EQ(recorder.log, test.expected);
    // The objects of this case must be gone before the next one, or they would still lie under the
    // pointer.
    Destroy(Ref(button.GetGameObject()));
    for (const Ref<GameObject>& overlay : overlays) Destroy(overlay);
    Step();
  }
}

}  // namespace
}  // namespace Testing
