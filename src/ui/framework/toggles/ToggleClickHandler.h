#pragma once

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Halcyra {

/// A click event for a toggle, which the scripts subscribe to through the toggle's extension methods.
class ToggleClickHandler final : public Vell::Behaviour, public Vell::UI::PointerClickHandler {
 public:
  using PointerEventDelegate = Vell::Event<Vell::UI::PointerEventData&>;

  static void Describe(Vell::TypeBuilder<ToggleClickHandler>& type);

  /// Adds a listener that gets the pointer's data on each click of the toggle, whether or not the click changes it.
  void AddClickListener(const PointerEventDelegate::Handler& call) { PointerClickEvent.Add(call); }
  /// Removes every click listener.
  void RemoveAllListeners() { PointerClickEvent.Clear(); }

  void OnPointerClick(Vell::UI::PointerEventData& event) override;

  PointerEventDelegate PointerClickEvent;  ///< Raised with the pointer's data on each click of the toggle.
};

}  // namespace Halcyra
