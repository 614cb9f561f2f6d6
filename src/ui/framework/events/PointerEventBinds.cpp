/*
 * Turns pointer events on an object into events of its table. The click, press and release binds
 * share `FireIfInteractable`, which asks the selectable found in `OnCreate`; the touch bind raises
 * its two signals directly.
 */
#include "ui/framework/events/PointerEventBinds.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Selectable.h"

namespace Halcyra {

using namespace Vell;

void UIEventBindPointer::OnCreate() {
  UIEventBind::OnCreate();
  // Looked up once: a selectable added to the object later does not hold events back.
  selectable = GetComponent<UI::Selectable>();
}

void UIEventBindPointer::FireIfInteractable() {
  // Its own switch counts, not that of the groups above it.
  if (!selectable || selectable->Interactable()) Raise(clickSignal, eventName);
}

void UIEventBindPointer::Describe(TypeBuilder<UIEventBindPointer>& type) {
  type.Unnamed()
      .Field("eventName", &UIEventBindPointer::eventName)
      .Property("ClickSignal", &UIEventBindPointer::ClickSignal);
}

void UIEventBindTouch::Describe(TypeBuilder<UIEventBindTouch>& type) {
  type.Field("downEventName", &UIEventBindTouch::downEventName)
      .Field("upEventName", &UIEventBindTouch::upEventName)
      .Property("UIDownEvent", &UIEventBindTouch::UIDownEvent)
      .Property("UIUpEvent", &UIEventBindTouch::UIUpEvent);
}

}  // namespace Halcyra
