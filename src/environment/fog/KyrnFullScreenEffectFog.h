#pragma once

#include "environment/hub/KyrnFullScreenEffect.h"

namespace Halcyra {

/// Records the fog: its passes at a reduced size, a blur, and the composite over the camera's picture.
/// Without both materials it leaves the picture alone.
class KyrnFullScreenEffectFog final : public KyrnFullScreenEffect {
 public:
  using KyrnFullScreenEffect::KyrnFullScreenEffect;

  /// Records the material's pass 1 into the depth temporary, then the blur and the composite.
  void AttachBlurBlit(Vell::CommandBuffer& buffer, const Vell::TargetId& renderedImage,
                      const Vell::TargetId& depthTexture, const Vell::TargetId& finalTarget,
                      const Vell::Ref<Vell::Material>& material, Vell::RenderTextureFormat format,
                      const Vell::Camera* camera) const;

 private:
  void RecordPasses(WeatherCommandBuffer& record, WeatherDownsampleScale downsampleScale) const override;
};

}  // namespace Halcyra
