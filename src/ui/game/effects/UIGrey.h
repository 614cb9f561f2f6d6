#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Vell {
class Material;
}

namespace Halcyra {

/// Turns the UI graphics below it grey with a material it is given, leaving effects and models in the UI alone:
/// `UIEffect`s, objects tagged "UIEffect", and objects on the UI effect and UI 3D effect layers.
class UIGrey : public Vell::UI::RectBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIGrey>& type);

  /// Whether the graphics below it are shown grey.
  bool GetIsGrey() const { return isGrey; }
  /// Grey needs a material; without one it stays as it is. Back from grey, graphics take their default material.
  void SetIsGrey(bool value, const Vell::Ref<Vell::Material>& greyMaterial);

 private:
  bool isGrey = false;
};

}  // namespace Halcyra
