#pragma once

#include <span>
#include <string>

#include "engine/input/InputEvent.h"

namespace Vell {

template <class T>
class TypeBuilder;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. It is listed for the last time in the frame in which it ends.
struct Touch {
  static void Describe(TypeBuilder<Touch>& type);

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  ///< Since the last frame.
};

/// The keys, the mouse and the touches as they are in this frame. Positions are screen pixels from the bottom left.
/// A key, button or finger changes at most once a frame, so even the shortest press is seen, and seen where it began.
class Input {
 public:
  static void Describe(TypeBuilder<Input>& type);

  static bool IsKeyHeld(KeyCode key);
  static bool WasKeyPressed(KeyCode key);
  static bool WasKeyReleased(KeyCode key);
  /// Whether any key or mouse button went down, or a touch began, in this frame.
  static bool WasAnythingPressed();

  static bool IsMouseHeld(MouseButton button = MouseButton::Left);
  static bool WasMousePressed(MouseButton button = MouseButton::Left);
  static bool WasMouseReleased(MouseButton button = MouseButton::Left);
  static Vector2 MousePosition();
  /// Pixels moved in this frame.
  static Vector2 MouseDelta();
  /// Notches turned in this frame, to the right and up.
  static Vector2 WheelDelta();

  /// In the order in which they began. Fingers do not move the mouse, and the mouse makes no touches.
  static std::span<const Touch> Touches();

  /// The characters typed in this frame.
  static const std::string& TypedText();
  /// What the input method has composed but not yet typed.
  static const std::string& Composition();
  /// Switches the system's typing and its input method on; the candidate list shows near the caret.
  static void BeginTextInput(Vector2 caretPosition);
  static void EndTextInput();

  /// This frame's events in order, key repeats included.
  static std::span<const InputEvent> Events();

  /// Queues an event for the next frame that can take it.
  static void Post(InputEvent event);
  static bool HasPendingEvents();
};

}  // namespace Vell
