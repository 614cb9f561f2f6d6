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
  Vector3 worldPosition;
  int sortingOrder = 0;
};

/// What every handler is given. Scripts get copies.
struct EventData {
  static void Describe(TypeBuilder<EventData>& type);

  /// Set by a handler of the selected object's update to keep the keys from also moving, submitting or cancelling.
  bool used = false;
};

enum class MoveDirection { Left, Up, Right, Down, None };

/// An arrow key, sent to the selected object.
struct AxisEventData : EventData {
  static void Describe(TypeBuilder<AxisEventData>& type);

  MoveDirection direction = MoveDirection::None;
  Vector2 moveVector;
};

enum class PointerButton { Left, Right, Middle };

/// The state of one finger or mouse button. Positions are screen pixels from the bottom left.
struct PointerEventData : EventData {
  static constexpr int MouseId = -1;  ///< The left button's; the right one's is -2 and the middle one's -3.

  static void Describe(TypeBuilder<PointerEventData>& type);

  int pointerId = MouseId;                     ///< A finger's id, or a mouse button's.
  PointerButton button = PointerButton::Left;  ///< Left for a finger.
  Vector2 position;
  Vector2 delta;  ///< Since the last frame.
  Vector2 pressPosition;
  Vector2 scrollDelta;  ///< Notches of the wheel.
  int clickCount = 0;   ///< 2 for the second press of a double click.
  float clickTime = 0;  ///< The unscaled time of the last press.
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;
  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  Ref<GameObject> pointerEnter;  ///< What it is over.
  Ref<GameObject> pointerPress;  ///< What handled the press.
  Ref<GameObject> pointerDrag;   ///< What handles the drag.

  /// The camera of the canvas that was pressed, and of the one that the pointer is over.
  Camera* PressCamera() const;
  Camera* EnterCamera() const;
};

}  // namespace Vell::UI
