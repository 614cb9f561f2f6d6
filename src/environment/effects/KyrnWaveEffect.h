#pragma once

#include "environment/effects/PostEffectBase.h"

namespace Halcyra {

/// A ring that runs out from the middle of the camera's picture and bends what lies under it, outside the
/// post-processing stack. It has the stack's wave's values.
class KyrnWaveEffect final : public PostEffectBase {
 public:
  static void Describe(Vell::TypeBuilder<KyrnWaveEffect>& type);

  KyrnWaveEffect() : PostEffectBase("Hidden/Kyrn/Wave") {}

  float waveStrength = 0;  ///< How far the ring has run, 0 to 1: its radius as a share of the picture's height.
  float totalFactor = 20;  ///< How many ripples the ring holds.
  float waveWith = 0.25F;  ///< The ring's width.

 private:
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;
};

}  // namespace Halcyra
