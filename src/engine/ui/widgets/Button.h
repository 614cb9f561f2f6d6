#pragma once

#include "engine/ui/events/StoredCall.h"
#include "engine/ui/widgets/Selectable.h"

namespace Vell::UI {

/// Raises an event when it is clicked or submitted.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  /// Raised each time the button is clicked while it can be used.
  Event<>& OnClick() { return onClick; }
  /// Raises the event, unless the button cannot be used.
  void Press();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(EventData&) override { Press(); }

 private:
  WidgetEvent<> onClick;
};

}  // namespace Vell::UI
