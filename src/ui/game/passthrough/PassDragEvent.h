#pragma once

#include "ui/framework/passthrough/PassEvent.h"

namespace Halcyra {

/// Hands every drag event to the object under the pointer beneath the one that caught it, so that an overlay does not
/// stop a scroll view or a drag beneath it.
class PassDragEvent final : public PassEvent,
                            public Vell::UI::PotentialDragHandler,
                            public Vell::UI::BeginDragHandler,
                            public Vell::UI::DragHandler,
                            public Vell::UI::EndDragHandler {
 public:
  static void Describe(Vell::TypeBuilder<PassDragEvent>&) {}

  void OnPotentialDrag(Vell::UI::PointerEventData& event) override {
    PassEventDown(event, &Vell::UI::PotentialDragHandler::OnPotentialDrag);
  }
  void OnBeginDrag(Vell::UI::PointerEventData& event) override {
    PassEventDown(event, &Vell::UI::BeginDragHandler::OnBeginDrag);
  }
  void OnDrag(Vell::UI::PointerEventData& event) override { PassEventDown(event, &Vell::UI::DragHandler::OnDrag); }
  void OnEndDrag(Vell::UI::PointerEventData& event) override {
    PassEventDown(event, &Vell::UI::EndDragHandler::OnEndDrag);
  }
};

}  // namespace Halcyra
