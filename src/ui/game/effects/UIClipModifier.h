#pragma once

#include "engine/ui/RectBehaviour.h"
#include "engine/ui/graphics/Modifiers.h"

namespace Halcyra {

/// Gives its graphic a fresh copy of the material with "ENABLE_UI_CLIP" on, for shaders that clip by themselves.
/// It holds only the latest copy, so a superseded one goes with the unused assets.
class UIClipModifier : public Vell::UI::RectBehaviour, public Vell::UI::MaterialModifier {
 public:
  static void Describe(Vell::TypeBuilder<UIClipModifier>& type);

  Vell::Ref<Vell::Material> GetModifiedMaterial(const Vell::Ref<Vell::Material>& baseMaterial) override;

 private:
  Vell::Ref<Vell::Material> latest;
};

}  // namespace Halcyra
