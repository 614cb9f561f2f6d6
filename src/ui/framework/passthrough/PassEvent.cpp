/*
 * Forwards clicks, presses and releases to the nearest other object under the pointer, using the
 * raycast and re-entry guard of the base class.
 */
#include "ui/framework/passthrough/PassEvent.h"

#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

// The singleton's list outlives each pass, so its storage is reused.
std::vector<RaycastResult>& PassEvent::Results() {
  struct Shared : Singleton<Shared> {
    std::vector<RaycastResult> results;
  };
  return Shared::Instance().results;
}

void PassPointerClickEvent::OnPointerClick(PointerEventData& event) {
  // Submit first: screens rely on that order.
  PassEventDown(event, &SubmitHandler::OnSubmit);
  // This pass raycasts afresh, so if the submit handler changed what lies under the pointer, the
  // click may reach another object.
  PassEventDown(event, &PointerClickHandler::OnPointerClick);
}

void PassPointerDownEvent::OnPointerDown(PointerEventData& event) {
  PassEventDown(event, &PointerDownHandler::OnPointerDown);
}

void PassPointerUpEvent::OnPointerUp(PointerEventData& event) { PassEventDown(event, &PointerUpHandler::OnPointerUp); }

void PassEvent::Describe(TypeBuilder<PassEvent>& type) { type.Property("Passing", &PassEvent::Passing); }

}  // namespace Halcyra
