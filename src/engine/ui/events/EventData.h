#pragma once

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {
class Camera;
class GameObject;
}  // namespace Vell

namespace Vell::UI {

/// A graphic that a pointer hit.
struct RaycastResult {
  static void Describe(TypeBuilder<RaycastResult>& type);

  Ref<GameObject> gameObject;  ///< None when nothing was hit.
  Ref<Camera> camera;          ///< None on an overlay canvas.
  Vector3 worldPosition;       ///< Where the pointer's ray met the graphic, in the world.
  int sortingOrder = 0;        ///< The order of the canvas that draws the graphic.
};

/// What every handler is given. Scripts get copies.
struct EventData {
  static void Describe(TypeBuilder<EventData>& type);

  /// Set by a handler of the selected object's update to keep the keys from also moving, submitting or cancelling.
  bool used = false;
};

/// The way that an arrow key points.
enum class MoveDirection {
  Left,   ///< The left arrow.
  Up,     ///< The up arrow.
  Right,  ///< The right arrow.
  Down,   ///< The down arrow.
  None,   ///< No arrow.
};

/// An arrow key, sent to the selected object.
struct AxisEventData : EventData {
  static void Describe(TypeBuilder<AxisEventData>& type);

  MoveDirection direction = MoveDirection::None;  ///< The way that the key points.
  Vector2 moveVector;                             ///< The same as a unit vector: (-1, 0) for left.
};

/// The mouse button of a pointer; a finger counts as the left one.
enum class PointerButton {
  Left,    ///< The primary button, and every finger.
  Right,   ///< The secondary button.
  Middle,  ///< The wheel's button.
};

/// The state of one finger or mouse button. Positions are screen pixels from the bottom left.
struct PointerEventData : EventData {
  static constexpr int MouseId = -1;  ///< The left button's; the right one's is -2 and the middle one's -3.

  static void Describe(TypeBuilder<PointerEventData>& type);

  int pointerId = MouseId;                     ///< A finger's id, or a mouse button's.
  PointerButton button = PointerButton::Left;  ///< Left for a finger.
  Vector2 position;                            ///< Where the pointer is.
  Vector2 delta;                               ///< Since the last frame.
  Vector2 pressPosition;                       ///< Where the press began.
  Vector2 scrollDelta;                         ///< Notches of the wheel.
  int clickCount = 0;                          ///< 2 for the second press of a double click.
  float clickTime = 0;                         ///< The unscaled time of the last press.
  bool eligibleForClick = false;               ///< Whether releasing now would click: the press has not become a drag.
  bool useDragThreshold = true;
  bool dragging = false;         ///< Whether the press has become a drag.
  RaycastResult currentRaycast;  ///< What the pointer is over now.
  RaycastResult pressRaycast;    ///< What the pointer was over when the press began.
  Ref<GameObject> pointerEnter;  ///< What it is over.
  Ref<GameObject> pointerPress;  ///< What handled the press.
  Ref<GameObject> pointerDrag;   ///< What handles the drag.

  /// The camera of the canvas that was pressed, and of the one that the pointer is over.
  Camera* PressCamera() const;
  /// The camera of the canvas that the pointer is over; null for an overlay.
  Camera* EnterCamera() const;
};

}  // namespace Vell::UI
