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

  void AddClickListener(const PointerEventDelegate::Handler& call) { PointerClickEvent.Add(call); }
  void RemoveAllListeners() { PointerClickEvent.Clear(); }

  void OnPointerClick(Vell::UI::PointerEventData& event) override;

  PointerEventDelegate PointerClickEvent;
};

}  // namespace Halcyra
