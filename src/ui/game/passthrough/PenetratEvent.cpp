/*
 * Turns one click into two passes in sequence, the second starting once the first returns.
 */
#include "ui/game/passthrough/PenetratEvent.h"

namespace Halcyra {

using namespace Vell::UI;

void PenetratEvent::OnPointerClick(PointerEventData& event) {
  PassEvent(event, &SubmitHandler::OnSubmit);
  PassEvent(event, &PointerClickHandler::OnPointerClick);
}

}  // namespace Halcyra
