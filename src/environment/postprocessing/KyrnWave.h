#pragma once

#include "environment/postprocessing/KyrnPostProcessEffectRenderer.h"

namespace Halcyra {

/// A ring that ripples out from the middle of the screen as `waveStrength` rises from 0 towards 0.9.
class KyrnWave final : public KyrnPostProcessEffectSettings {
 public:
  static void Describe(Vell::TypeBuilder<KyrnWave>& type);
  static KyrnPostProcessAttribute Attribute();

  /// Only while 0.01 < `waveStrength` < 0.9.
  bool IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const override;

  /// How far the ring has run, 0 to 1: its radius as a share of the screen's height.
  std::shared_ptr<KyrnFloatParameter> waveStrength = std::make_shared<KyrnFloatParameter>(0.0F);
  /// How many ripples the ring holds, 1 to 100.
  std::shared_ptr<KyrnFloatParameter> totalFactor = std::make_shared<KyrnFloatParameter>(20.0F);
  /// The ring's width, 0 to 1.
  std::shared_ptr<KyrnFloatParameter> waveWith = std::make_shared<KyrnFloatParameter>(0.25F);

 protected:
  void CollectParameters(Parameters& list) override;
};

class KyrnWaveRenderer final : public KyrnPostProcessEffectRendererOf<KyrnWave> {
 public:
  void Render(KyrnPostProcessRenderContext& context) override;
};

}  // namespace Halcyra
