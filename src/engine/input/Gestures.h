#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"

namespace Vell {

template <class T>
class TypeBuilder;

/// What a finger is doing, in screen pixels from the bottom left.
struct Gesture {
  static void Describe(TypeBuilder<Gesture>& type);

  int fingerIndex = 0;
  Vector2 startPosition;
  Vector2 position;      ///< For a pinch, the point between the fingers.
  Vector2 swipeVector;   ///< The way gone in this frame.
  float pinchDelta = 0;  ///< How much further apart the fingers came in this frame.
  bool overUI = false;   ///< The finger came down on the UI.
};

/// Recognises taps, swipes and pinches, before each frame's updates. The left mouse button is finger 0 and the wheel
/// pinches. A finger that comes down on the UI raises only the touch events.
class Gestures {
 public:
  using GestureEvent = Event<const Gesture&>;

  static void Describe(TypeBuilder<Gestures>& type);

  static GestureEvent& TouchStart();
  /// Every later frame in which the finger is down.
  static GestureEvent& TouchDown();
  static GestureEvent& TouchUp();
  /// The finger was lifted soon, and near where it came down.
  static GestureEvent& Tap();
  static GestureEvent& SwipeStart();
  /// Every frame from the start of a swipe to its end, moving or not.
  static GestureEvent& Swipe();
  static GestureEvent& SwipeEnd();
  /// Two fingers, the second of which came down before the first began to swipe, changed their distance.
  static GestureEvent& Pinch();
  /// The system took the finger away. It comes in place of `SwipeEnd` and `TouchUp`.
  static GestureEvent& Cancel();

  /// Asks whether a screen position is on the UI: a listener sets the flag when it is, and otherwise leaves it.
  static Event<Vector2, bool&>& OverUIQuery();
};

}  // namespace Vell
