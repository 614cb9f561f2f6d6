#pragma once

#include <span>
#include <string>

#include "engine/input/InputEvent.h"

namespace Vell {

template <class T>
class TypeBuilder;

/// What a finger did in this frame.
enum class TouchPhase {
  Began,       ///< It came down.
  Moved,       ///< It moved while down.
  Stationary,  ///< It stayed down without moving.
  Ended,       ///< It was lifted.
  Cancelled,   ///< The system took it away, as when a call comes in.
};

/// A finger on the screen. It is listed for the last time in the frame in which it ends.
struct Touch {
  static void Describe(TypeBuilder<Touch>& type);

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int fingerId = 0;                      ///< Stays the same while the finger is down; another may reuse it later.
  TouchPhase phase = TouchPhase::Began;  ///< What the finger did in this frame.
  Vector2 position;                      ///< Where the finger is now.
  Vector2 deltaPosition;                 ///< Since the last frame.
};

/// The keys, the mouse and the touches as they are in this frame. Positions are screen pixels from the bottom left.
/// A key, button or finger changes at most once a frame, so even the shortest press is seen, and seen where it began.
class Input {
 public:
  static void Describe(TypeBuilder<Input>& type);

  /// Whether the key is down in this frame, however long it has been.
  static bool IsKeyHeld(KeyCode key);
  /// Whether the key went down in this frame; repeats while it is held do not count.
  static bool WasKeyPressed(KeyCode key);
  /// Whether the key came up in this frame.
  static bool WasKeyReleased(KeyCode key);
  /// Whether any key or mouse button went down, or a touch began, in this frame.
  static bool WasAnythingPressed();

  /// Whether the mouse button is down in this frame.
  static bool IsMouseHeld(MouseButton button = MouseButton::Left);
  /// Whether the mouse button went down in this frame.
  static bool WasMousePressed(MouseButton button = MouseButton::Left);
  /// Whether the mouse button came up in this frame.
  static bool WasMouseReleased(MouseButton button = MouseButton::Left);
  /// Where the pointer is, in screen pixels from the bottom left.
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
  /// Whether posted events wait for the next frame.
  static bool HasPendingEvents();
};

}  // namespace Vell
