#pragma once

#include <string>

#include "engine/input/Input.h"

namespace Vell {

/// Plays the player's part, for tests and scripted tours. Each call queues events, which the coming frames take in
/// order: step while `Input::HasPendingEvents()`. Positions are screen pixels from the bottom left.
class SimulatedInput {
 public:
  static void Describe(TypeBuilder<SimulatedInput>& type);

  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  /// Down in one frame and up in the next.
  static void PressKey(KeyCode key);
  static void TypeText(std::string text);
  static void Compose(std::string text);

  static void MoveMouse(Vector2 position);
  static void MouseDown(MouseButton button = MouseButton::Left);
  static void MouseUp(MouseButton button = MouseButton::Left);
  /// Down in one frame and up in the next.
  static void Click(Vector2 position, MouseButton button = MouseButton::Left);
  /// A frame for the press, that many for the way, and one for the release.
  static void Drag(Vector2 from, Vector2 to, int frames = 10);
  /// Positive is up.
  static void Scroll(float notches);

  static void TouchDown(int finger, Vector2 position);
  static void TouchMove(int finger, Vector2 position);
  static void TouchUp(int finger, Vector2 position);
  static void TouchCancel(int finger);
  /// Finger 0 down in one frame and up in the next.
  static void Tap(Vector2 position);
};

}  // namespace Vell
