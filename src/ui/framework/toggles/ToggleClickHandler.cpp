/*
 * Passes pointer clicks on to the listeners of PointerClickEvent, and registers the event and its
 * methods for reflection under an alias. A click that comes while nobody listens is dropped
 * without raising the event.
 */
#include "ui/framework/toggles/ToggleClickHandler.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

void ToggleClickHandler::OnPointerClick(PointerEventData& event) {
  if (!PointerClickEvent.IsEmpty()) PointerClickEvent.Invoke(event);
}

void ToggleClickHandler::Describe(TypeBuilder<ToggleClickHandler>& type) {
  type.Alias("Halcyra.ToggleClickHandler")
      .Property("PointerClickEvent", &ToggleClickHandler::PointerClickEvent)
      .Method("OnPointerClick", &ToggleClickHandler::OnPointerClick)
      .Method("AddClickListener", &ToggleClickHandler::AddClickListener)
      .Method("RemoveAllListeners", &ToggleClickHandler::RemoveAllListeners);
}

}  // namespace Halcyra
