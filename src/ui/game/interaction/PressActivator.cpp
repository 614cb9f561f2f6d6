/*
 * Moves the element to the last sibling place on a press and back to its stored index on release.
 * The enter and exit handlers act only while `is_click` is set, so hovering alone reorders
 * nothing.
 */
#include "ui/game/interaction/PressActivator.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void PressActivator::OnStart() {
  // A count set beforehand stays. With 0 and five children it becomes 5, and `BringToFront` uses
  // index 4.
  if (count == 0 && GetTransform().Parent()) count = GetTransform().Parent()->ChildCount();
  real_index = GetTransform().SiblingIndex();
}

void PressActivator::OnPointerDown(PointerEventData& /*event*/) {
  is_click = true;
  BringToFront();
}

void PressActivator::OnPointerUp(PointerEventData& /*event*/) {
  is_click = false;
  PutBack();
}

void PressActivator::OnPointerEnter(PointerEventData& /*event*/) {
  if (is_click) BringToFront();
}

void PressActivator::OnPointerExit(PointerEventData& /*event*/) {
  if (is_click) PutBack();
}

void PressActivator::OnDisable() {
  if (is_click) PutBack();
  is_click = false;
}

void PressActivator::Describe(TypeBuilder<PressActivator>& type) {
  type.Field("count", &PressActivator::count)
      .Field("real_index", &PressActivator::real_index)
      .Field("is_click", &PressActivator::is_click)
      .Property("IsPressed", &PressActivator::IsPressed);
}

}  // namespace Halcyra
