#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Camera.h"
#include "environment/effects/PostEffectBase.h"

namespace Halcyra {

/// A height fog over the camera's picture, with drifting noise in it. It has the camera render its depth.
class HightFogEffect final : public PostEffectBase {
 public:
  static void Describe(Vell::TypeBuilder<HightFogEffect>& type);

  HightFogEffect() : PostEffectBase("Hidden/Kyrn/HeightFog") {}

  /// Gives the effect a new material with these values, copied from the current one, whose asset stays unchanged.
  /// Nothing changes without a material whose shader the device runs.
  /// `fogStart` and `fogEnd` are heights: the fog is thickest at and below the end, and gone above the start.
  /// `texScale` sizes the noise (per world unit), `flowDir` is its drift per second, and `noiseIntensity`
  /// (0 to 1) and `noiseRate` say how much it thins the fog and how fast it churns.
  void SetHightFog(float fogDensity, const Vell::Color& fogColor, float fogStart, float fogEnd, float texScale,
                   const Vell::Vector3& flowDir, float noiseIntensity, float noiseRate);

  Vell::Ref<Vell::Camera> m_Camera;  ///< The camera on the same object, found as the effect is made; none draws no fog.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;
};

}  // namespace Halcyra
