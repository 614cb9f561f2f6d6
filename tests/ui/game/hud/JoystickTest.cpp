#include <string>

#include "HudTest.h"
#include "engine/input/Gestures.h"
#include "engine/input/SimulatedInput.h"
#include "engine/object/SceneManager.h"
#include "ui/game/hud/UIJoystick.h"

namespace Halcyra {
namespace {

using namespace Vell;
using Testing::HudTest;

/// An 80-pixel stick whose centre is at (60, 60) on the screen: its visible root, with the ring and the knob, fills
/// it, and the root's centre is the knob parent's origin.
std::string StickJson(std::string_view settings, bool raycast) {
  return R"({"name": "Stick", "components": [{"type": "RectTransform", "anchoredPosition": [-40, -40],
    "sizeDelta": [80, 80]}, {"type": "UIJoystick", "radius": 30, "visibleRoot": "@Root", "rotateBG": true,
    "thumb": "@Root/thumb:RectTransform", "bg": "@Root/bg:RectTransform")" +
         std::string(settings) + R"(}],
    "children": [{"name": "Root", "components": [{"type": "RectTransform", "sizeDelta": [80, 80]},
      {"type": "Image", "color": [0.3, 0.3, 0.3, 1], "raycastTarget": )" +
         (raycast ? "true" : "false") + R"(}],
      "children": [{"name": "bg", "components": [{"type": "RectTransform", "sizeDelta": [60, 60]}]},
        {"name": "thumb", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}]}]}]})";
}

Gesture At(int finger, Vector2 start, Vector2 position = {}) {
  Gesture gesture;
  gesture.fingerIndex = finger;
  gesture.startPosition = start;
  gesture.position = position;
  return gesture;
}

class JoystickTest : public HudTest {
 protected:
  /// A stick in a dynamic mode should not catch the touches itself, which would then be no swipes.
  UIJoystick& NewStick(std::string_view settings = "", bool raycast = true) {
    GameObject& object = Spawn(StickJson(settings, raycast), &canvas->GetTransform());
    auto& stick = object.RequireComponent<UIJoystick>();
    SetGlobal("stick", Ref(stick));
    Run(R"(heard = ""
           local function offset(name) return function(x, y) heard = heard .. string.format("%s %g %g; ", name, x, y) end end
           stick:AddDragBeginListener(offset("begin"))
           stick:AddDragUpdateListener(offset("update"))
           stick:AddDragEndListener(offset("end"))
           stick:AddIsTouchedListener(function(touched, finger) heard = heard .. string.format("touched %s %d; ", tostring(touched), finger) end))");
    Step();
    return stick;
  }

  std::string Heard() { return Eval<std::string>("heard"); }
  void Forget() { Run("heard = ''"); }
  static Transform& Root(const UIJoystick& stick) { return *stick.GetTransform().Find("Root"); }
  static Transform& Child(const UIJoystick& stick, std::string_view name) {
    return *stick.GetTransform().Find("Root/" + std::string(name));
  }
};

TEST_F(JoystickTest, AnInjectedDragGivesTheScriptsBeginUpdatesAndEndWithTheKnobHeldToItsCircle) {
  UIJoystick& stick = NewStick();
  // Down on the stick, then 50 pixels to the right of its centre: the knob stops at the radius of 30.
  SimulatedInput::TouchDown(3, {60, 60});
  PlayInput();
  EXPECT_EQ(Heard(), "touched true 3; begin 0 0; ");
  EXPECT_TRUE(stick.IsTouched());
  Forget();
  SimulatedInput::TouchMove(3, {110, 60});
  Advance(0.25F);
  const Vector3 knob = Child(stick, "thumb").LocalPosition();
  EXPECT_FLOAT_EQ(knob.x, 30);
  EXPECT_FLOAT_EQ(knob.y, 0);
  // The ring turns toward the knob: atan2(0, 30) + 90 degrees.
  EXPECT_NEAR(Child(stick, "bg").LocalEulerAngles().z, 90, 0.01);
  // Updates come every tenth of a second of game time.
  EXPECT_THAT(Heard(), ::testing::StartsWith("update 30 0; update 30 0; "));
  Forget();
  SimulatedInput::TouchUp(3, {110, 60});
  PlayInput();
  EXPECT_EQ(Heard(), "end 30 0; touched false -1; ");
  EXPECT_FALSE(stick.IsTouched());
  EXPECT_EQ(stick.Offset(), Vector2::Zero);
  // Once let go, the knob is back at the centre and the ring straight.
  EXPECT_EQ(Child(stick, "thumb").LocalPosition(), Vector3::Zero);
  EXPECT_NEAR(Child(stick, "bg").LocalEulerAngles().z, 0, 0.01);

  // A drag that starts off the stick does not take it.
  Forget();
  SimulatedInput::Drag({150, 150}, {180, 150});
  PlayInput();
  EXPECT_EQ(Heard(), "");
}

TEST_F(JoystickTest, AKnobExactlyAtTheRadiusStaysAndOnlyAFartherOneIsBroughtBack) {
  UIJoystick& stick = NewStick();
  stick.OnDragBeginHandler(At(0, {60, 60}));
  const struct {
    Vector2 screen;
    Vector2 knob;
  } cases[] = {
      {{60, 90}, {0, 30}},    // exactly the radius
      {{78, 84}, {18, 24}},   // 30 away, off the axes
      {{60, 100}, {0, 30}},   // 40 away
      {{100, 90}, {24, 18}},  // 50 away along (4, 3)
      {{50, 60}, {-10, 0}},
  };
  for (const auto& each : cases) {
    stick.OnDragHandler(At(0, {60, 60}, each.screen));
    EXPECT_NEAR(stick.Offset().x, each.knob.x, 1e-4) << each.screen.x << ", " << each.screen.y;
    EXPECT_NEAR(stick.Offset().y, each.knob.y, 1e-4) << each.screen.x << ", " << each.screen.y;
  }
}

TEST_F(JoystickTest, OneFingerHoldsTheStickAndACancelReportsTheLossWithoutADragEnd) {
  UIJoystick& stick = NewStick();
  stick.OnDragBeginHandler(At(1, {60, 60}));
  stick.OnDragBeginHandler(At(2, {60, 60}));
  stick.OnDragHandler(At(2, {60, 60}, {70, 60}));
  stick.OnDragEndHandler(At(2, {60, 60}, {70, 60}));
  EXPECT_EQ(Heard(), "touched true 1; begin 0 0; ");
  EXPECT_EQ(stick.FingerIndex(), 1);
  // The same finger beginning again ends the running drag and starts another.
  stick.OnDragHandler(At(1, {60, 60}, {70, 60}));
  Forget();
  stick.OnDragBeginHandler(At(1, {60, 60}));
  EXPECT_EQ(Heard(), "end 10 0; touched true 1; begin 0 0; ");
  Forget();
  stick.OnDragEndHandler(At(1, {60, 60}));
  EXPECT_EQ(Heard(), "end 0 0; touched false -1; ");

  // A cancel needs no finger and no drag.
  Forget();
  stick.OnDragCancel(At(7, {}));
  EXPECT_EQ(Heard(), "touched false -1; ");
  SimulatedInput::TouchDown(1, {60, 60});
  PlayInput();
  Forget();
  SimulatedInput::TouchCancel(1);
  PlayInput();
  EXPECT_EQ(Heard(), "touched false -1; ");
  EXPECT_FALSE(stick.IsTouched());
}

TEST_F(JoystickTest, LocalDynamicPlacesTheStickAtTouchesInsideItsCornerSquareOnly) {
  UIJoystick& stick = NewStick(R"(, "mode": "LocalDynamic", "dynamicRange": 150)");
  Run("stick:SetDynamicRange(100)");
  Transform& root = Root(stick);
  // (100, 100) lies in the square, edges included: the stick jumps there, and back at the end.
  stick.OnDragBeginHandler(At(0, {100, 100}));
  EXPECT_TRUE(stick.IsTouched());
  EXPECT_EQ(root.LocalPosition(), Vector3(40, 40, 0));
  stick.OnDragEndHandler(At(0, {100, 100}));
  EXPECT_EQ(root.LocalPosition(), Vector3::Zero);
  // Just outside the square the stick must be touched where it stands.
  stick.OnDragBeginHandler(At(0, {101, 100}));
  EXPECT_FALSE(stick.IsTouched());
  stick.OnDragBeginHandler(At(0, {30, 150}));
  EXPECT_FALSE(stick.IsTouched());
  stick.OnDragBeginHandler(At(0, {95, 90}));
  EXPECT_TRUE(stick.IsTouched());
  EXPECT_EQ(root.LocalPosition(), Vector3(35, 30, 0));
}

TEST_F(JoystickTest, ADynamicStickShowsOnlyWhileHeldAndFollowsSwipes) {
  UIJoystick& stick = NewStick(R"(, "mode": 1, "isAutoFade": true)", false);
  GameObject& root = Root(stick).GetGameObject();
  EXPECT_FALSE(root.ActiveInHierarchy());
  // A touch alone is not a swipe; a swipe takes the stick where it began.
  SimulatedInput::TouchDown(0, {150, 150});
  Step(2);
  EXPECT_FALSE(root.ActiveInHierarchy());
  SimulatedInput::TouchMove(0, {170, 150});
  Step(2);
  EXPECT_TRUE(root.ActiveInHierarchy());
  EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(90, 90, 0));
  EXPECT_EQ(stick.Offset(), Vector2(20, 0));
  EXPECT_EQ(Heard(), "touched true 0; begin 0 0; ");
  SimulatedInput::TouchUp(0, {170, 150});
  PlayInput();
  EXPECT_FALSE(root.ActiveInHierarchy());
  // The stick goes back to where it stood at its start.
  EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3::Zero);
  EXPECT_THAT(Heard(), ::testing::EndsWith("end 20 0; touched false -1; "));
}

TEST_F(JoystickTest, ASceneChangeLetsGoAndADestroyedStickHearsNothingMore) {
  UIJoystick& stick = NewStick(R"(, "mode": "LocalDynamic")");
  stick.OnDragBeginHandler(At(0, {90, 90}));
  Forget();
  SceneManager::SetActiveScene(SceneManager::CreateScene("Other"));
  EXPECT_EQ(Heard(), "touched false -1; ");
  EXPECT_EQ(Root(stick).LocalPosition(), Vector3::Zero);

  Forget();
  Destroy(&stick.GetGameObject());
  Step();
  SimulatedInput::TouchDown(0, {60, 60});
  SimulatedInput::TouchUp(0, {60, 60});
  PlayInput();
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace Halcyra
