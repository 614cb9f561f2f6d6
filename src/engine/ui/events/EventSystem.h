#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"

namespace Vell::UI {

/// Turns touches, the mouse and keys into the events of Handlers.h, every frame before the updates. It needs no object
/// in the scene: it runs from the first canvas on.
class EventSystem {
 public:
  static void Describe(TypeBuilder<EventSystem>& type);

  /// Joins the frame, unless it already has.
  static void Start();
  /// Switching it off ends the presses and drags that are under way.
  static bool Enabled();
  static void SetEnabled(bool value);
  /// How many pixels a pressed pointer moves before it drags; 10 by default.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);

  /// The object that gets the keys.
  static Ref<GameObject> Selected();
  static void SetSelected(const Ref<GameObject>& object);

  /// Replaces the results by every graphic of every canvas at a screen point, the nearest first.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
  /// The nearest of them.
  static RaycastResult Raycast(Vector2 screenPoint);
  /// Whether a finger, or the mouse, is over a graphic in this frame.
  static bool IsPointerOverUI(int pointerId = PointerEventData::MouseId);
};

}  // namespace Vell::UI
