#pragma once

#include <vector>

#include "engine/ui/events/EventData.h"

namespace Vell::UI {

/// Follows one finger or mouse button, and sends the events that its doings amount to.
class Pointer {
 public:
  Pointer(int id, PointerButton button);

  const PointerEventData& Data() const { return data; }

  /// Takes this frame's position and what lies there.
  void MoveTo(Vector2 position, const RaycastResult& hit);
  /// Sends exit to the objects that it has left and enter to those that it has reached, ancestors included.
  void Hover(GameObject* target);
  void Press();
  /// Begins or continues a drag once it has moved that many pixels from its press.
  void Drag(float threshold);
  /// A cancelled press makes no click and no drop.
  void Release(bool cancelled);
  void Scroll(Vector2 notches);

 private:
  void BeginDrag();

  PointerEventData data;
  std::vector<Ref<GameObject>> hovered;  ///< From the root down.
  Ref<GameObject> clickTarget;
  bool placed = false;
};

}  // namespace Vell::UI
