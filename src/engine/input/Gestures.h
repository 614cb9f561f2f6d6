#pragma once

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"

namespace Vell {

template <class T>
class TypeBuilder;

/// What a finger is doing, in screen pixels from the bottom left.
struct Gesture {
  static void Describe(TypeBuilder<Gesture>& type);

  int fingerIndex = 0;    ///< The touch's finger id, as `Touch.FingerId` gives it; 0 for the mouse.
  Vector2 startPosition;  ///< Where the finger came down.
  Vector2 position;       ///< For a pinch, the point between the fingers.
  Vector2 swipeVector;    ///< The way gone in this frame.
  float pinchDelta = 0;   ///< How much further apart the fingers came in this frame.
  bool overUI = false;    ///< The finger came down on the UI.
};

/// Recognises taps, swipes and pinches, before each frame's updates. The left mouse button is finger 0 and the wheel
/// pinches. A finger that comes down on the UI raises only the touch events.
class Gestures {
 public:
  using GestureEvent = Event<const Gesture&>;

  static void Describe(TypeBuilder<Gestures>& type);

  /// A finger came down, in this frame.
  static GestureEvent& TouchStart();
  /// Every later frame in which the finger is down.
  static GestureEvent& TouchDown();
  /// The finger was lifted; it follows `Tap` or `SwipeEnd` when either comes.
  static GestureEvent& TouchUp();
  /// The finger was lifted soon, and near where it came down.
  static GestureEvent& Tap();
  /// The finger moved far enough from where it came down to count as a swipe.
  static GestureEvent& SwipeStart();
  /// Every frame from the start of a swipe to its end, moving or not.
  static GestureEvent& Swipe();
  /// The finger that swiped was lifted.
  static GestureEvent& SwipeEnd();
  /// Two fingers, the second of which came down before the first began to swipe, changed their distance.
  static GestureEvent& Pinch();
  /// The system took the finger away. It comes in place of `SwipeEnd` and `TouchUp`.
  static GestureEvent& Cancel();

  /// Asks whether a screen position is on the UI: a listener sets the flag when it is, and otherwise leaves it.
  static Event<Vector2, bool&>& OverUIQuery();
};

}  // namespace Vell
