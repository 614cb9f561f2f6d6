/*
 * Feeds simulated mouse, touch and key input to a canvas and checks which events reach which
 * object, and in what order. Recorders turn the events into a string, so one comparison covers
 * order, count and absence together. The later tests move on to buttons: their tint and clicks,
 * their destruction from within a click, and listeners that come from a template.
 */
#include "engine/input/SimulatedInput.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/widgets/Button.h"
#include "support/UIFixture.h"

namespace Vell::UI {
namespace {

using namespace Testing;
using EventsTest = UIFixture;

/// Writes down the pointer events that it gets.
class Recorder : public EventTrigger {
 public:
  // Empties the log as well, so the next check sees only newer events.
  std::string Take() { return std::exchange(log, ""); }

 private:
  void OnPointerEnter(PointerEventData&) override { log += "enter "; }
  void OnPointerExit(PointerEventData&) override { log += "exit "; }
  void OnPointerDown(PointerEventData&) override { log += "down "; }
  void OnPointerUp(PointerEventData&) override { log += "up "; }
  void OnPointerClick(PointerEventData& event) override { log += fmt::format("click{} ", event.clickCount); }
  void OnBeginDrag(PointerEventData&) override { log += "begin "; }
  void OnDrag(PointerEventData&) override { log += "drag "; }
  void OnEndDrag(PointerEventData&) override { log += "end "; }
  // Runs on the object dropped upon, and logs the name of the one that was dragged.
  void OnDrop(PointerEventData& event) override { log += "drop:" + event.pointerDrag->Name() + " "; }

  std::string log;
};

TEST_F(EventsTest, TheMouseHoversClicksDragsAndDrops) {
  auto& source = AddTo<Recorder>(NewImage({0, 0, 50, 50}));
  auto& target = AddTo<Recorder>(NewImage({100, 0, 50, 50}));
  source.SetName("Source");
  // The child covers part of the source and handles no events itself, so they go up to the
  // recorder on its parent.
  NewImage({10, 10, 30, 30}, Color::Red, &source.GetTransform());
  Click({20, 20});
  Click({5, 5});
  // Moving from the child to the bare edge of the source brings no exit, and the second click
  // counts on from the first.
  EXPECT_EQ(source.Take(), "enter down up click1 down up click2 ");
  EXPECT_TRUE(EventSystem::IsPointerOverUI());

  // Two moves of 50 pixels: the first, to 70, has already left the source. A press that became a
  // drag brings no click.
  Drag({20, 20}, {120, 20}, 2);
  EXPECT_EQ(source.Take(), "down exit begin drag drag up end ");
  EXPECT_EQ(target.Take(), "enter drop:Source ");
  Click({180, 180});
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventsTest, FingersActApartAndACancelledOneClicksNothing) {
  auto& left = AddTo<Recorder>(NewImage({0, 0, 50, 50}));
  auto& right = AddTo<Recorder>(NewImage({100, 0, 50, 50}));
  SimulatedInput::TouchDown(0, {20, 20});
  SimulatedInput::TouchDown(1, {120, 20});
  PlayInput();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
  // Lifted three pixels away from where it went down, which still counts as a click.
  SimulatedInput::TouchUp(0, {23, 20});
  SimulatedInput::TouchCancel(1);
  PlayInput();
  EXPECT_EQ(left.Take(), "enter down up click1 exit ");
  // A cancelled finger is released and leaves, but without a click.
  EXPECT_EQ(right.Take(), "enter down up exit ");
}

TEST_F(EventsTest, RaycastsGoNearestFirstAndHitGraphicsWithoutAMesh) {
  struct LeftHalf : Graphic, RaycastFilter {
    void PopulateMesh(VertexBuilder&) override {}
    bool IsRaycastLocationValid(Vector2 point, const Camera*) const override { return point.x < 25; }
  };
  Image& below = NewImage({0, 0, 50, 50});
  auto& above = New<LeftHalf>({0, 0, 50, 50});
  NewImage({0, 0, 50, 50}).SetRaycastTarget(false);
  // An empty vector is a scale of zero, so this image has no area to hit.
  NewImage({0, 0, 50, 50}).GetTransform().SetLocalScale({});
  Step();

  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll({10, 10}, hits);
  // The two topmost images drop out, one as no raycast target and one for its scale. The filter
  // accepts x = 10, so the graphic without a mesh comes first.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject, &above.GetGameObject());
  // The filter takes only x below 25, so this point falls through to the image underneath.
  EXPECT_EQ(EventSystem::Raycast({25, 25}).gameObject, &below.GetGameObject());
}

TEST_F(EventsTest, AButtonTintsClicksAndSubmitsOnlyWhileItIsUsable) {
  auto& button = NewControl<Button>({0, 0, 50, 50});
  int clicks = 0;
  button.OnClick().Add([&] { ++clicks; });
  SimulatedInput::MoveMouse({20, 20});
  SimulatedInput::MouseDown();
  // Gives the tint time to reach its pressed colour.
  Advance(0.2f);
  EXPECT_THAT(PixelAt(5, 5), IsColor(button.Colors().pressed));
  SimulatedInput::MouseUp();
  PressKey(KeyCode::Return);
  // One click from the mouse and one from Return, which reaches the button because the press had
  // selected it.
  EXPECT_EQ(clicks, 2);

  // The group on the canvas disables the button from above, without a change to the button itself.
  AddTo<CanvasGroup>(*canvas).SetInteractable(false);
  Click(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
}

TEST_F(EventsTest, AWidgetMayBeDestroyedInsideItsOwnEvent) {
  auto& button = NewControl<Button>({0, 0, 50, 50});
  // Destroys the canvas with the button in it while the button's click is still being handled.
  button.OnClick().Add([&] { DestroyImmediate(canvas->GetGameObject()); });
  Click(button);
  // Input must go on working with no canvas left. The selection made by the first click must be
  // gone too.
  Click({20, 20});
  EXPECT_FALSE(canvas);
  EXPECT_FALSE(EventSystem::Selected());
}

TEST_F(EventsTest, TemplateListenersFollowTheCloneAndSurviveClearing) {
  GameObject& panel = Spawn(R"({"name": "Panel", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "color": [1, 0, 0, 1]},
      {"type": "Button", "transition": "None", "onClick": [
        {"target": "@Label", "method": "Text", "argument": "Done"},
        {"target": "@Label", "method": "SetActive", "argument": false}]}],
    "children": [{"name": "Label", "components": [{"type": "Text"}]}]})",
                            &canvas->GetTransform());
  EXPECT_EQ(PixelsOf(Color::Red), 200 * 200);
  // Clear drops listeners added by code. Those written in the template stay, and they act on the
  // Label of this clone.
  panel.GetComponent<Button>()->OnClick().Clear();
  Click({20, 20});
  // The click deactivates the label, so the search has to include inactive objects.
  const Text& label = *panel.GetComponentInChildren<Text>(true);
  EXPECT_EQ(label.GetText(), "Done");
  EXPECT_FALSE(label.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Vell::UI
