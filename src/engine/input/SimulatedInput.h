#pragma once

#include <string>

#include "engine/input/Input.h"

namespace Vell {

/// Plays the player's part, for tests and scripted tours. Each call queues events, which the coming frames take in
/// order: step while `Input::HasPendingEvents()`. Positions are screen pixels from the bottom left.
class SimulatedInput {
 public:
  static void Describe(TypeBuilder<SimulatedInput>& type);

  /// Queues a key going down; it stays held until `KeyUp`.
  static void KeyDown(KeyCode key);
  /// Queues a key coming up.
  static void KeyUp(KeyCode key);
  /// Down in one frame and up in the next.
  static void PressKey(KeyCode key);
  /// Queues typed characters, which `Input.TypedText` gives, as if the keyboard or the input method typed them.
  static void TypeText(std::string text);
  /// Queues what the input method has composed but not yet typed; empty ends the composition.
  static void Compose(std::string text);

  /// Queues the pointer moving to a position.
  static void MoveMouse(Vector2 position);
  /// Queues a mouse button going down where the pointer is.
  static void MouseDown(MouseButton button = MouseButton::Left);
  /// Queues a mouse button coming up where the pointer is.
  static void MouseUp(MouseButton button = MouseButton::Left);
  /// Down in one frame and up in the next.
  static void Click(Vector2 position, MouseButton button = MouseButton::Left);
  /// A frame for the press, that many for the way, and one for the release.
  static void Drag(Vector2 from, Vector2 to, int frames = 10);
  /// Positive is up.
  static void Scroll(float notches);

  /// Queues a finger of that id coming down at a position.
  static void TouchDown(int finger, Vector2 position);
  /// Queues a finger that is down moving to a position.
  static void TouchMove(int finger, Vector2 position);
  /// Queues a finger being lifted at a position.
  static void TouchUp(int finger, Vector2 position);
  /// Queues the system taking a finger away, as when a call comes in.
  static void TouchCancel(int finger);
  /// Finger 0 down in one frame and up in the next.
  static void Tap(Vector2 position);
};

}  // namespace Vell
