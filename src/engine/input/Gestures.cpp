/*
 * Turns touches, the mouse and the wheel into gesture events. One shared recognizer runs in the
 * PreUpdate phase and keeps a list of the fingers that are down. Each finger begins undecided or
 * ignored, or joins another in a pinch, and its role decides which events it can raise. Handlers
 * are called in the middle of that update, and OverUIQuery lets them say whether a position
 * belongs to the UI.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Time.h"
#include "engine/base/Singleton.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr float swipeDistance = 10;  // Pixels.
constexpr float longestTap = 0.7F;   // Seconds.
constexpr float pinchPerNotch = 40;  // Pixels.

class Recognizer : public Singleton<Recognizer> {
 public:
  // Input must be listening before the frame whose events are to be recognised.
  Recognizer() { Input::Touches(); }

  Gestures::GestureEvent touchStart, touchDown, touchUp, tap, swipeStart, swipe, swipeEnd, pinch, cancel;
  Event<Vector2, bool&> overUIQuery;

 private:
  // An ignored finger, one that went down over the UI, still raises start, down and up, but no
  // tap, swipe or pinch. A pinching finger keeps its role when the other one lifts, so it does not
  // end in a tap or a swipe.
  enum class Role { Undecided, Swiping, Pinching, Ignored };

  struct Finger {
    Gesture gesture;
    float startTime = 0;
    Role role = Role::Undecided;
    // The mouse is followed as finger 0, an index that a touch may have too, so both values are
    // needed to find a finger.
    bool isMouse = false;
  };

  void Update() {
    for (const Touch& touch : Input::Touches()) Follow(touch, false);
    FollowMouse();
    // Runs after all fingers have moved, so that both positions are of this frame.
    FollowPinch();
    FollowWheel();
  }

  void FollowMouse() {
    // The frame of the release still counts, as it has to end the gesture.
    if (!Input::IsMouseHeld() && !Input::WasMouseReleased()) return;
    // A button let go because the window lost focus cancels the gesture, which then raises neither
    // a tap nor a touch up.
    const bool focusLost = !Input::Events().empty() && Input::Events()[0].kind == InputEvent::Kind::FocusLost;
    const TouchPhase phase = Input::WasMousePressed() ? TouchPhase::Began
                             : Input::IsMouseHeld()   ? TouchPhase::Moved
                             : focusLost              ? TouchPhase::Cancelled
                                                      : TouchPhase::Ended;
    Follow({0, phase, Input::MousePosition(), Input::MouseDelta()}, true);
  }

  void Follow(const Touch& touch, bool isMouse) {
    if (touch.phase == TouchPhase::Began) return Begin(touch, isMouse);
    const auto finger = std::ranges::find_if(fingers, [&](const Finger& candidate) {
      return candidate.gesture.fingerIndex == touch.fingerId && candidate.isMouse == isMouse;
    });
    // A touch whose beginning was not seen is left alone.
    if (finger == fingers.end()) return;
    finger->gesture.position = touch.position;
    // The movement of this frame, not the whole way from the start.
    finger->gesture.swipeVector = touch.deltaPosition;
    if (touch.phase == TouchPhase::Cancelled) {
      cancel.InvokeGuarded(finger->gesture);
    } else if (touch.phase == TouchPhase::Ended) {
      End(*finger);
    } else {
      touchDown.InvokeGuarded(finger->gesture);
      FollowSwipe(*finger);
    }
    if (touch.IsOver()) fingers.erase(finger);
  }

  void Begin(const Touch& touch, bool isMouse) {
    Finger finger{{touch.fingerId, touch.position, touch.position}, Time::UnscaledTime(), Role::Undecided, isMouse};
    finger.gesture.overUI = IsOverUI(touch.position);
    // Searched before the new finger joins the list, or it could find itself. A finger that
    // already swipes is no partner.
    const auto partner = std::ranges::find(fingers, Role::Undecided, &Finger::role);
    if (finger.gesture.overUI) {
      finger.role = Role::Ignored;
    } else if (partner != fingers.end()) {
      partner->role = finger.role = Role::Pinching;
    }
    fingers.push_back(finger);
    // The set of fingers has changed, so the next distance only serves as a new starting point.
    pinchSpan = -1;
    touchStart.InvokeGuarded(finger.gesture);
  }

  void FollowSwipe(Finger& finger) {
    const Gesture& gesture = finger.gesture;
    // A finger that went from (0, 0) to (6, 8) is 10 pixels away and starts to swipe. The test is
    // on the distance from the start, so slow movements add up.
    if (finger.role == Role::Undecided && (gesture.position - gesture.startPosition).Magnitude() >= swipeDistance) {
      finger.role = Role::Swiping;
      swipeStart.InvokeGuarded(gesture);
    }
    // Not an else: the frame that starts a swipe also raises its first movement.
    if (finger.role == Role::Swiping) swipe.InvokeGuarded(gesture);
  }

  void End(Finger& finger) {
    // The release may bring a last movement, which can still make this a swipe instead of a tap.
    // Without movement no empty swipe is raised.
    if (finger.gesture.swipeVector != Vector2()) FollowSwipe(finger);
    if (finger.role == Role::Swiping) swipeEnd.InvokeGuarded(finger.gesture);
    // Still undecided means that it neither swiped nor pinched, nor began over the UI.
    if (finger.role == Role::Undecided && Time::UnscaledTime() - finger.startTime <= longestTap) {
      tap.InvokeGuarded(finger.gesture);
    }
    touchUp.InvokeGuarded(finger.gesture);
    pinchSpan = -1;
  }

  void FollowPinch() {
    const auto first = std::ranges::find(fingers, Role::Pinching, &Finger::role);
    if (first == fingers.end()) return;
    const auto second = std::ranges::find(first + 1, fingers.end(), Role::Pinching, &Finger::role);
    if (second == fingers.end()) return;
    const float span = (first->gesture.position - second->gesture.position).Magnitude();
    const float before = std::exchange(pinchSpan, span);
    // A negative value marks the first measurement, which has nothing to compare with. Distances
    // of 100 and then 120 raise a pinch of 20.
    if (before < 0 || before == span) return;
    // The first finger supplies the remaining fields; the position becomes the middle between the
    // two.
    Gesture gesture = first->gesture;
    gesture.position = (gesture.position + second->gesture.position) * 0.5F;
    gesture.pinchDelta = span - before;
    pinch.InvokeGuarded(gesture);
  }

  // Works without any finger: a wheel delta of 1 at the mouse's position is reported as a pinch of
  // 40 pixels.
  void FollowWheel() {
    const Vector2 position = Input::MousePosition();
    if (Input::WheelDelta().y == 0 || IsOverUI(position)) return;
    pinch.InvokeGuarded(
        {.startPosition = position, .position = position, .pinchDelta = Input::WheelDelta().y * pinchPerNotch});
  }

  bool IsOverUI(Vector2 position) const {
    bool over = false;
    // Handlers answer by setting the flag, and with no handler the position is not over the UI.
    overUIQuery.InvokeGuarded(position, over);
    return over;
  }

  std::vector<Finger> fingers;
  float pinchSpan = -1;  ///< The pinching fingers' distance in the last frame; negative when the fingers have changed.
  // Declared last so that the fields that Update uses are initialized before it is subscribed.
  Subscription frame = Engine::Phase(FramePhase::PreUpdate).Add([this] { Update(); });
};

}  // namespace

Gestures::GestureEvent& Gestures::TouchStart() { return Recognizer::Instance().touchStart; }
Gestures::GestureEvent& Gestures::TouchDown() { return Recognizer::Instance().touchDown; }
Gestures::GestureEvent& Gestures::TouchUp() { return Recognizer::Instance().touchUp; }
Gestures::GestureEvent& Gestures::Tap() { return Recognizer::Instance().tap; }
Gestures::GestureEvent& Gestures::SwipeStart() { return Recognizer::Instance().swipeStart; }
Gestures::GestureEvent& Gestures::Swipe() { return Recognizer::Instance().swipe; }
Gestures::GestureEvent& Gestures::SwipeEnd() { return Recognizer::Instance().swipeEnd; }
Gestures::GestureEvent& Gestures::Pinch() { return Recognizer::Instance().pinch; }
Gestures::GestureEvent& Gestures::Cancel() { return Recognizer::Instance().cancel; }
Event<Vector2, bool&>& Gestures::OverUIQuery() { return Recognizer::Instance().overUIQuery; }

void Gesture::Describe(TypeBuilder<Gesture>& type) {
  type.ReadOnly("FingerIndex", &Gesture::fingerIndex)
      .ReadOnly("StartPosition", &Gesture::startPosition)
      .ReadOnly("Position", &Gesture::position)
      .ReadOnly("SwipeVector", &Gesture::swipeVector)
      .ReadOnly("PinchDelta", &Gesture::pinchDelta)
      .ReadOnly("OverUI", &Gesture::overUI);
}

// OverUIQuery is not among the published properties.
void Gestures::Describe(TypeBuilder<Gestures>& type) {
  type.StaticProperty("TouchStart", &TouchStart)
      .StaticProperty("TouchDown", &TouchDown)
      .StaticProperty("TouchUp", &TouchUp)
      .StaticProperty("Tap", &Tap)
      .StaticProperty("SwipeStart", &SwipeStart)
      .StaticProperty("Swipe", &Swipe)
      .StaticProperty("SwipeEnd", &SwipeEnd)
      .StaticProperty("Pinch", &Pinch)
      .StaticProperty("Cancel", &Cancel);
}

}  // namespace Vell
