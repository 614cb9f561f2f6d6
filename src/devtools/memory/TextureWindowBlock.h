#pragma once

#include "engine/object/Behaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Halcyra {

/// Lets the memory inspector's touch blocker catch touches only while the inspector's window is drawn, so that a
/// blocker left behind by a hidden window takes nothing from the game's UI. It is back when the window is drawn again.
class TextureWindowBlock final : public Vell::Behaviour, public Vell::UI::RaycastFilter {
 public:
  static void Describe(Vell::TypeBuilder<TextureWindowBlock>& type);

  /// Catches touches only while the texture inspector is drawn, so that the game under it gets them otherwise.
  bool IsRaycastLocationValid(Vell::Vector2 screenPoint, const Vell::Camera* camera) const override;
};

}  // namespace Halcyra
