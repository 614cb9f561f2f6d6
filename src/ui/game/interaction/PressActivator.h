#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Halcyra {

/// Brings its element in front of its siblings while it is pressed and the pointer is over it.
class PressActivator final : public Vell::Behaviour,
                             public Vell::UI::PointerDownHandler,
                             public Vell::UI::PointerUpHandler,
                             public Vell::UI::PointerEnterHandler,
                             public Vell::UI::PointerExitHandler {
 public:
  static void Describe(Vell::TypeBuilder<PressActivator>& type);

  /// Whether a pointer pressed on the element is still down.
  bool IsPressed() const { return is_click; }

  void OnPointerDown(Vell::UI::PointerEventData& event) override;
  void OnPointerUp(Vell::UI::PointerEventData& event) override;
  void OnPointerEnter(Vell::UI::PointerEventData& event) override;
  void OnPointerExit(Vell::UI::PointerEventData& event) override;

  void OnStart() override;
  void OnDisable() override;

 private:
  void BringToFront() const { GetTransform().SetSiblingIndex(count - 1); }
  void PutBack() const { GetTransform().SetSiblingIndex(real_index); }

  int count = 0;       ///< The children of its parent, itself included; taken at start when 0.
  int real_index = 0;  ///< Its own sibling index at start.
  bool is_click = false;
};

}  // namespace Halcyra
