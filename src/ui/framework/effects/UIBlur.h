#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Halcyra {

class UIMaterialEffect;

/// Blurs its graphic by a whole number of texels, up to 255, through the shared effect material.
class UIBlur : public Vell::UI::RectBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIBlur>& type);

  float Blur() const { return blur; }
  void SetBlur(float value);

 private:
  void Refresh();
  void OnCreate() override { Refresh(); }
  /// Takes its blur back out of the key.
  void OnDestroy() override;

  float blur = 0;  ///< Texels; the fraction is dropped.
  Vell::Ref<UIMaterialEffect> materialEffect;
};

}  // namespace Halcyra
