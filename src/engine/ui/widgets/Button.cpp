/*
 * Turns accepted clicks, submits and direct calls of `Press` into one event, with the usability
 * check in a single place.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void Button::Press() {
  if (IsUsable()) onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& event) {
  if (Accepts(event)) Press();
}

void Button::Describe(TypeBuilder<Button>& type) {
  type.Field("onClick", &Button::onClick).Property("OnClick", &Button::OnClick).Method("Press", &Button::Press);
}

}  // namespace Vell::UI
