#pragma once

#include "ui/framework/passthrough/PassEvent.h"

namespace Halcyra {

/// The game's click pass-through: it passes the submit and then the click to what lies beneath. Each pass uses its
/// own result list; like the framework's pass-throughs, a request that comes back to it while it passes is ignored.
class PenetratEvent final : public Vell::Behaviour, public Vell::UI::PointerClickHandler {
 public:
  static void Describe(Vell::TypeBuilder<PenetratEvent>&) {}

  /// Passes one event of the handler's kind to the object beneath.
  template <class Handler, class Data>
  void PassEvent(Vell::UI::PointerEventData& event, void (Handler::*handle)(Data&)) {
    std::vector<Vell::UI::RaycastResult> results;
    PassBeneath(passing, results, event, handle);
  }

  void OnPointerClick(Vell::UI::PointerEventData& event) override;

 private:
  bool passing = false;
};

}  // namespace Halcyra
