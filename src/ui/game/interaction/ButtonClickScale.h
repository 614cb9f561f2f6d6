#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/Handlers.h"

namespace Halcyra {

/// Shows a press by scaling its object down while it is held. An object without a graphic gets a raycast-only one,
/// shaped by its polygon collider when it has one, so that it can be pressed at all.
class ButtonClickScale final : public Vell::Behaviour,
                               public Vell::UI::PointerDownHandler,
                               public Vell::UI::PointerUpHandler {
 public:
  /// Seconds that a scale change takes.
  static constexpr float ScaleSeconds = 0.05f;

  static void Describe(Vell::TypeBuilder<ButtonClickScale>& type);

  void OnPointerDown(Vell::UI::PointerEventData& event) override;
  void OnPointerUp(Vell::UI::PointerEventData& event) override;

  void OnCreate() override;
  void OnDisable() override;

  float ClickUpScale = 1;       ///< The object's scale once released, 1 unless set.
  float ClickDownScale = 0.9f;  ///< The object's scale while pressed.

 private:
  /// Starts a scale change in place of the one that runs.
  void ScaleTo(float scale);

  Vell::TweenHandle scaling;
};

}  // namespace Halcyra
