/*
 * Clicks on stacked widgets and checks which of them hear of it, both with components that pass a
 * pointer event to the widget beneath and with blockers that stop it. Button and Overlay cover the
 * same square from 50 to 150, so a click at (100, 100) meets the one on top first. A Recorder logs
 * what reaches it and the tests compare the logs, while pixel checks show that the upper layers
 * leave the button visible.
 */
#include <string>

#include "engine/input/SimulatedInput.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/UIPanelTest.h"
#include "ui/framework/passthrough/PassEvent.h"
#include "ui/framework/passthrough/UIBlock.h"

namespace Testing {
namespace {

using namespace Halcyra;
using namespace Vell;
using namespace Vell::UI;
using ::testing::HasSubstr;

/// Writes down the events that it gets, and turns its image green on a click.
class Recorder : public EventTrigger {
 public:
  // One word and a space for each event in order of arrival, so comparing the whole string also
  // catches repeats and a wrong order.
  std::string log;

 private:
  void OnPointerDown(PointerEventData&) override { log += "down "; }
  void OnPointerUp(PointerEventData&) override { log += "up "; }
  void OnSubmit(EventData&) override { log += "submit "; }
  void OnPointerClick(PointerEventData&) override {
    log += "click ";
    // Makes the click visible on the screen, through the clear overlay.
    if (Image* image = GetComponent<Image>()) image->SetColor(Color::Green);
  }
};

class PassEventTest : public UIPanelTest {
 protected:
  /// A white image 100 wide in the middle of the screen that records what it gets.
  Recorder& Button() {
    RectTransform& rect = TopLeftRect(50, 50, 100, 100, nullptr, "Button");
    rect.GetGameObject().AddComponent<Image>();
    return rect.GetGameObject().AddComponent<Recorder>();
  }

  /// A clear image over the button.
  GameObject& Overlay(const char* name = "Overlay") {
    // Has to be created after the button to lie on top of it.
    RectTransform& rect = TopLeftRect(50, 50, 100, 100, nullptr, name);
    rect.GetGameObject().AddComponent<Image>().SetColor(Color::Clear);
    return rect.GetGameObject();
  }

  void Click(Vector2 where) {
    SimulatedInput::Click(where);
    // Gives the press and the release a few frames to be handled before a test reads a log.
    Step(4);
  }
};

TEST_F(PassEventTest, TheWidgetBeneathAClickPassThroughReceivesSubmitThenClick) {
  Recorder& button = Button();
  GameObject& overlay = Overlay();
  // Shows that passing the click on does not take it away from the overlay itself.
  auto& own = overlay.AddComponent<Recorder>();
  overlay.AddComponent<PassPointerClickEvent>();
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::White));
  Click({100, 100});
  EXPECT_THAT(own.log, HasSubstr("click"));
  // The button hears no down or up, as this component passes on the click alone.
  EXPECT_EQ(button.log, "submit click ");
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::Green));
  // The flag holds only while an event is being handed on; it must be down again afterwards.
  EXPECT_FALSE(overlay.GetComponent<PassPointerClickEvent>()->Passing());
}

TEST_F(PassEventTest, PressesReleasesAndStacksPassAsFarAsTheirKindAllows) {
  struct Case {
    const char* name;
    int overlays;
    void (*add)(GameObject&);
    std::string expected;
  };
  // Each component forwards its own kind only, so a press and a release that both get through
  // still make no click on the button.
  const Case cases[] = {
      {"press and release", 1,
       [](GameObject& overlay) {
         overlay.AddComponent<PassPointerDownEvent>();
         overlay.AddComponent<PassPointerUpEvent>();
       },
       "down up "},
      {"press only", 1, [](GameObject& overlay) { overlay.AddComponent<PassPointerDownEvent>(); }, "down "},
      // The lower overlay passes to itself, which its guard ignores: stacked overlays swallow the click.
      {"stacked clicks", 2, [](GameObject& overlay) { overlay.AddComponent<PassPointerClickEvent>(); }, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Recorder& button = Button();
    std::vector<Ref<GameObject>> overlays;
    for (int i = 0; i < test.overlays; ++i) {
      overlays.emplace_back(&Overlay());
      test.add(*overlays.back());
    }
    Click({100, 100});
    EXPECT_EQ(button.log, test.expected);
    // All cases use the same square, so a widget left over would catch the next case's click.
    Destroy(Ref(button.GetGameObject()));
    for (const Ref<GameObject>& overlay : overlays) Destroy(overlay);
    Step();
  }
}

TEST_F(PassEventTest, APassThroughOverNothingButItselfPassesNothing) {
  GameObject& overlay = Overlay();
  auto& own = overlay.AddComponent<Recorder>();
  overlay.AddComponent<PassPointerClickEvent>();
  Click({100, 100});
  // One of each from the normal delivery; a pass that came back to the overlay would add a second
  // click.
  EXPECT_EQ(own.log, "down up click ");
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PassEventTest, BlockersCatchPointersWithoutDrawing) {
  Recorder& button = Button();
  Overlay("Block").AddComponent<UIBlock>();
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::White));
  Click({100, 100});
  EXPECT_EQ(button.log, "");

  // A triangle over the lower left half: clicks there stop, clicks in the rest of the rectangle get through.
  Destroy(Ref(*GameObject::Find("Block")));
  Step();
  RectTransform& area = TopLeftRect(50, 50, 100, 100, nullptr, "Polygon");
  area.SetPivot({0.5f, 0.5f});
  // With the pivot in the centre, the position is that of the centre: 50 + 100 / 2 = 100 to the
  // right and, as y points up, -100. This keeps the rectangle over the button.
  area.SetAnchoredPosition({100, -100});
  // The points count from the centre, and the slanted side runs where x + y = 0. The click at (60,
  // 60) is (-40, -40) from the centre and falls inside; (140, 140) is (40, 40) and falls outside.
  area.GetGameObject().AddComponent<PolygonCollider2D>().SetPoints({{-50, -50}, {50, -50}, {-50, 50}});
  auto& polygon = area.GetGameObject().AddComponent<UIBlockPolygon>();
  Step();
  EXPECT_THAT(ScreenPixel(100, 100), IsColor(Color::White));
  Click({60, 60});
  EXPECT_EQ(button.log, "");
  Click({140, 140});
  EXPECT_EQ(button.log, "down up click ");
  EXPECT_EQ(&polygon.Polygon(), area.GetGameObject().GetComponent<PolygonCollider2D>());

  SetGlobal("block", Ref(polygon));
  EXPECT_TRUE(Eval<bool>("block.mainTexture == nil and block.materialForRendering == nil"));
  EXPECT_TRUE(Eval<bool>("block:IsRaycastLocationValid(Vell.Vector2.New(60, 60), nil)"));
  EXPECT_FALSE(Eval<bool>("block:IsRaycastLocationValid(Vell.Vector2.New(140, 140), nil)"));
}

// The blocker takes its shape from a collider on its own object, so a template without one has to
// report exactly one error.
TEST_F(PassEventTest, APolygonBlockerWithoutACollidersIsATemplateError) {
  Spawn(
      R"({"components": [{"type": "Canvas"}], "children": [{"name": "B", "components": [{"type": "UIBlockPolygon"}]}]})");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_THAT(errors[0], HasSubstr("no PolygonCollider2D"));
}

}  // namespace
}  // namespace Testing
