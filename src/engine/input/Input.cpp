/*
 * Turns a queue of input events into one steady picture per frame, which the static `Input`
 * functions read. `Post` only queues; at the input phase `BeginFrame` clears what belonged to the
 * last frame, then applies events from the front until the queue is empty, a marker ends the
 * frame, or an event clashes with one already taken. A clashing event stays at the front with
 * everything behind it, so order holds and a later frame takes it. Window events and simulated
 * ones share this queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Singleton.h"
#include "engine/input/WindowInput.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

using Kind = InputEvent::Kind;

/// Which keys or buttons are down, and which of them changed in this frame.
template <class Code>
class Switches {
 public:
  bool IsHeld(Code code) const { return held[Index(code)]; }
  // Changed and now down can only mean a press, since `Set` allows one change a frame.
  bool WasPressed(Code code) const { return changed[Index(code)] && IsHeld(code); }
  bool WasReleased(Code code) const { return changed[Index(code)] && !IsHeld(code); }
  bool AnyChanged() const { return changed.any(); }
  // Bits both changed and held are the presses; a release leaves its held bit clear and drops out.
  bool AnyPressed() const { return (changed & held).any(); }

  void BeginFrame() { changed.reset(); }
  /// False when it has already changed in this frame and so must wait.
  bool Set(Code code, bool down) {
    // A repeat of a held key changes nothing but is accepted, so it still reaches `events` without
    // counting as a new press.
    if (IsHeld(code) == down) return true;
    // With down, up and down queued at once, the first frame takes the press, the second the
    // release and the third the new press.
    if (changed[Index(code)]) return false;
    held[Index(code)] = down;
    changed[Index(code)] = true;
    return true;
  }
  void ReleaseAll() {
    // Held bits must be copied before they are cleared, or these keys would never show as
    // released.
    changed |= held;
    held.reset();
  }

 private:
  // The cast to `uint8_t` keeps the index within 0 to 255, so it fits the 256 bits.
  static size_t Index(Code code) { return static_cast<uint8_t>(code); }

  std::bitset<256> held;
  std::bitset<256> changed;
};

class InputState : public Singleton<InputState> {
 public:
  Switches<KeyCode> keys;
  Switches<MouseButton> buttons;
  Vector2 mousePosition;
  Vector2 mouseDelta;
  Vector2 wheelDelta;
  std::vector<Touch> touches;
  std::string typedText;
  std::string composition;
  std::vector<InputEvent> events;
  std::deque<InputEvent> pending;
  WindowInput window;

 private:
  // The old frame must be forgotten first: the changed bits and finished touches left from it
  // would make `Apply` refuse events that can now go in.
  void BeginFrame() {
    ForgetLastFrame();
    for (; !pending.empty(); pending.pop_front()) {
      InputEvent& event = pending.front();
      // The marker itself is dropped here, or it would end the next frame too.
      if (event.kind == Kind::EndOfFrame) return pending.pop_front();
      if (!Apply(event)) return;
      // Read after `Apply`, so the event that presses Shift already carries `shift`, and the one
      // that releases the last held Shift does not.
      event.shift = keys.IsHeld(KeyCode::LeftShift) || keys.IsHeld(KeyCode::RightShift);
      event.control = keys.IsHeld(KeyCode::LeftControl) || keys.IsHeld(KeyCode::RightControl);
      events.push_back(std::move(event));
    }
  }

  void ForgetLastFrame() {
    keys.BeginFrame();
    buttons.BeginFrame();
    mouseDelta = wheelDelta = {};
    typedText.clear();
    events.clear();
    // A finished touch stays listed for one whole frame and goes here, which frees its finger id
    // for a new touch.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // Rebuilding the touch from three values sets `deltaPosition` back to zero.
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  }

  /// False when the event would hide an earlier one of this frame.
  bool Apply(const InputEvent& event) {
    switch (event.kind) {
      case Kind::KeyDown:
      case Kind::KeyUp:
        return keys.Set(event.key, event.kind == Kind::KeyDown);
      case Kind::MouseDown:
      case Kind::MouseUp:
        return buttons.Set(event.button, event.kind == Kind::MouseDown);
      case Kind::MouseMove:
        // Once a button has changed, a move elsewhere waits, so that the click is seen where it
        // happened. A move to the same place passes and does not hold up the queue.
        if (buttons.AnyChanged() && event.position != mousePosition) return false;
        // Several moves in a frame add up: from x 10 to 15 and then 12 gives a delta of 2.
        mouseDelta += event.position - mousePosition;
        mousePosition = event.position;
        return true;
      case Kind::Wheel:
        wheelDelta += event.position;
        return true;
      case Kind::Text:
        typedText += event.text;
        // The typed text replaces what was being composed.
        composition.clear();
        return true;
      case Kind::Composition:
        composition = event.text;
        return true;
      case Kind::FocusLost:
        return ReleaseAll();
      default:
        return ApplyTouch(event);
    }
  }

  bool ApplyTouch(const InputEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
    if (touch == touches.end()) {
      if (event.kind == Kind::TouchDown) touches.push_back({event.finger, TouchPhase::Began, event.position});
      // A move, lift or cancel for a finger that is not listed changes no touch, but it is
      // accepted, since refusing it would block the queue for good.
      return true;
    }
    // A touch that began in this frame must show `Began` for all of it, and one that is over must
    // be removed before its id can start again.
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    // This returns before the position is read, because a cancel need not carry one; the touch
    // keeps its last place.
    if (event.kind == Kind::TouchCancel) {
      touch->phase = TouchPhase::Cancelled;
      return true;
    }
    touch->phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Moved;
    // A finger at x 100 that moves to 110 and lifts at 115 within one frame ends with a delta of
    // 15.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    return true;
  }

  bool ReleaseAll() {
    // Losing focus needs a frame in which nothing else was taken. Otherwise a key pressed in that
    // same frame would show only as released, and its press would be missed.
    if (!events.empty()) return false;
    keys.ReleaseAll();
    buttons.ReleaseAll();
    for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
    return true;
  }

  // Declared last, so that the other fields are constructed before `BeginFrame` can run on them.
  Subscription frame = Engine::Phase(FramePhase::Input).Add([this] { BeginFrame(); });
};

InputState& State() { return InputState::Instance(); }

}  // namespace

bool Input::IsKeyHeld(KeyCode key) { return State().keys.IsHeld(key); }
bool Input::WasKeyPressed(KeyCode key) { return State().keys.WasPressed(key); }
bool Input::WasKeyReleased(KeyCode key) { return State().keys.WasReleased(key); }
bool Input::WasAnythingPressed() {
  const InputState& state = State();
  return state.keys.AnyPressed() || state.buttons.AnyPressed() ||
         std::ranges::any_of(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}
bool Input::IsMouseHeld(MouseButton button) { return State().buttons.IsHeld(button); }
bool Input::WasMousePressed(MouseButton button) { return State().buttons.WasPressed(button); }
bool Input::WasMouseReleased(MouseButton button) { return State().buttons.WasReleased(button); }
Vector2 Input::MousePosition() { return State().mousePosition; }
Vector2 Input::MouseDelta() { return State().mouseDelta; }
Vector2 Input::WheelDelta() { return State().wheelDelta; }
// The span looks straight into the list that `BeginFrame` edits, so use it within the frame and do
// not keep it.
std::span<const Touch> Input::Touches() { return State().touches; }
const std::string& Input::TypedText() { return State().typedText; }
const std::string& Input::Composition() { return State().composition; }
std::span<const InputEvent> Input::Events() { return State().events; }
void Input::Post(InputEvent event) { State().pending.push_back(std::move(event)); }
bool Input::HasPendingEvents() { return !State().pending.empty(); }

void Input::BeginTextInput(Vector2 caretPosition) { State().window.BeginTextInput(caretPosition); }

void Input::EndTextInput() {
  State().window.EndTextInput();
  // Cleared at once, without waiting for an event, so no unfinished text lingers after typing
  // ends.
  State().composition.clear();
}

void Touch::Describe(TypeBuilder<Touch>& type) {
  type.ReadOnly("FingerId", &Touch::fingerId)
      .ReadOnly("Phase", &Touch::phase)
      .ReadOnly("Position", &Touch::position)
      .ReadOnly("DeltaPosition", &Touch::deltaPosition);
}

// The `Left` defaults are given again because a function pointer does not carry default arguments.
// `GetTouch` returns a copy, which later frames do not alter.
void Input::Describe(TypeBuilder<Input>& type) {
  type.Static("IsKeyHeld", &IsKeyHeld)
      .Static("WasKeyPressed", &WasKeyPressed)
      .Static("WasKeyReleased", &WasKeyReleased)
      .StaticProperty("WasAnythingPressed", &WasAnythingPressed)
      .Static("IsMouseHeld", &IsMouseHeld, MouseButton::Left)
      .Static("WasMousePressed", &WasMousePressed, MouseButton::Left)
      .Static("WasMouseReleased", &WasMouseReleased, MouseButton::Left)
      .StaticProperty("MousePosition", &MousePosition)
      .StaticProperty("MouseDelta", &MouseDelta)
      .StaticProperty("WheelDelta", &WheelDelta)
      .StaticProperty("TouchCount", [] { return static_cast<int>(Touches().size()); })
      .Static("GetTouch", [](int index) -> Touch { return At(State().touches, index); })
      .StaticProperty("TypedText", &TypedText)
      .StaticProperty("Composition", &Composition)
      .StaticProperty("HasPendingEvents", &HasPendingEvents);
}

}  // namespace Vell
