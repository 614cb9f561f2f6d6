#include "ui/framework/events/PointerEventBinds.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Selectable.h"

namespace Halcyra {

using namespace Vell;

void UIEventBindPointer::FireIfInteractable() const {
  const auto* selectable = GetComponent<UI::Selectable>();
  if (!selectable || selectable->Interactable()) Fire(eventName);
}

void UIEventBindPointer::Describe(TypeBuilder<UIEventBindPointer>& type) {
  type.Unnamed().Field("eventName", &UIEventBindPointer::eventName);
}

void UIEventBindTouch::Describe(TypeBuilder<UIEventBindTouch>& type) {
  type.Field("downEventName", &UIEventBindTouch::downEventName).Field("upEventName", &UIEventBindTouch::upEventName);
}

}  // namespace Halcyra
