/*
 * Queues made-up input through `Input::Post`, the same way in as the window's own events. Nothing
 * takes effect during a call: the coming frames apply the events. The compound actions rely on
 * `Input` to spread a press and its release over two frames, and only `Drag` sets frame ends
 * itself.
 */
#include "engine/input/SimulatedInput.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

using Kind = InputEvent::Kind;

// Limits what one drag can queue: 10000 steps make 20004 events.
constexpr int maxDragFrames = 10000;

void PostAt(Kind kind, Vector2 position, int finger = 0) {
  // Refused before it is queued, so the caller gets the error. A NaN let through would spread to
  // the frame's deltas.
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) throw Error("An input position must be finite");
  Input::Post({.kind = kind, .finger = finger, .position = position});
}

}  // namespace

void SimulatedInput::KeyDown(KeyCode key) { Input::Post({.kind = Kind::KeyDown, .key = key}); }
void SimulatedInput::KeyUp(KeyCode key) { Input::Post({.kind = Kind::KeyUp, .key = key}); }
void SimulatedInput::TypeText(std::string text) { Input::Post({.kind = Kind::Text, .text = std::move(text)}); }
void SimulatedInput::Compose(std::string text) { Input::Post({.kind = Kind::Composition, .text = std::move(text)}); }
void SimulatedInput::MoveMouse(Vector2 position) { PostAt(Kind::MouseMove, position); }
void SimulatedInput::MouseDown(MouseButton button) { Input::Post({.kind = Kind::MouseDown, .button = button}); }
void SimulatedInput::MouseUp(MouseButton button) { Input::Post({.kind = Kind::MouseUp, .button = button}); }
void SimulatedInput::Scroll(float notches) { PostAt(Kind::Wheel, {0, notches}); }
void SimulatedInput::TouchDown(int finger, Vector2 position) { PostAt(Kind::TouchDown, position, finger); }
void SimulatedInput::TouchMove(int finger, Vector2 position) { PostAt(Kind::TouchMove, position, finger); }
void SimulatedInput::TouchUp(int finger, Vector2 position) { PostAt(Kind::TouchUp, position, finger); }
// The empty position is never used, as a cancel leaves the touch where it was.
void SimulatedInput::TouchCancel(int finger) { PostAt(Kind::TouchCancel, {}, finger); }

// Both events are queued at once; the release finds the key already changed in that frame and
// waits for the next.
void SimulatedInput::PressKey(KeyCode key) {
  KeyDown(key);
  KeyUp(key);
}

void SimulatedInput::Click(Vector2 position, MouseButton button) {
  // The move comes first because button events carry no position of their own.
  MoveMouse(position);
  MouseDown(button);
  MouseUp(button);
}

void SimulatedInput::Drag(Vector2 from, Vector2 to, int frames) {
  // At least one step, which also keeps the division below from dividing by zero.
  frames = std::clamp(frames, 1, maxDragFrames);
  MoveMouse(from);
  MouseDown();
  for (int frame = 1; frame <= frames; ++frame) {
    // Without these markers the steps would run together into one frame's move. From x 0 to 100 in
    // 4 frames, the pointer stops at 25, 50, 75 and 100.
    Input::Post({.kind = Kind::EndOfFrame});
    MoveMouse(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  // Gives the last step a frame of its own before the release.
  Input::Post({.kind = Kind::EndOfFrame});
  MouseUp();
}

void SimulatedInput::Tap(Vector2 position) {
  TouchDown(0, position);
  TouchUp(0, position);
}

void SimulatedInput::Describe(TypeBuilder<SimulatedInput>& type) {
  type.Static("KeyDown", &KeyDown)
      .Static("KeyUp", &KeyUp)
      .Static("PressKey", &PressKey)
      .Static("TypeText", &TypeText)
      .Static("Compose", &Compose)
      .Static("MoveMouse", &MoveMouse)
      .Static("MouseDown", &MouseDown, MouseButton::Left)
      .Static("MouseUp", &MouseUp, MouseButton::Left)
      .Static("Click", &Click, MouseButton::Left)
      .Static("Drag", &Drag, 10)
      .Static("Scroll", &Scroll)
      .Static("TouchDown", &TouchDown)
      .Static("TouchMove", &TouchMove)
      .Static("TouchUp", &TouchUp)
      .Static("TouchCancel", &TouchCancel)
      .Static("Tap", &Tap);
}

}  // namespace Vell
