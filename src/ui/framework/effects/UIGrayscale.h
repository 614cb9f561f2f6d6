#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Halcyra {

class UIMaterialEffect;

/// Greys its graphic through the shared effect material: 0 not at all, 255 wholly, values between in part.
class UIGrayscale : public Vell::UI::RectBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIGrayscale>& type);

  /// How grey the graphic is: 0 not at all, 255 wholly.
  int GrayScale() const { return grayscale; }
  /// Only the low eight bits count: 256 greys nothing.
  void SetGrayScale(int value);

 private:
  void Refresh();
  void OnCreate() override { Refresh(); }
  /// Takes its grey back out of the key.
  void OnDestroy() override;

  int grayscale = 0;
  /// The shared effect material's holder on the object, which the level is written into.
  Vell::Ref<UIMaterialEffect> materialEffect;
};

}  // namespace Halcyra
