#pragma once

#include <array>

#include "engine/graphics/PropertyId.h"
#include "engine/object/Behaviour.h"
#include "environment/postprocessing/KyrnPostProcessEffectRenderer.h"

namespace Halcyra {

/// A glow around what is brighter than a threshold, spread through a pyramid of smaller and smaller copies.
class KyrnBloom final : public KyrnPostProcessEffectSettings {
 public:
  static void Describe(Vell::TypeBuilder<KyrnBloom>& type);
  static KyrnPostProcessAttribute Attribute();

  /// Also needs an intensity above 0.
  bool IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const override;

  /// Strength of the glow; 0 turns the effect off.
  std::shared_ptr<KyrnFloatParameter> intensity = std::make_shared<KyrnFloatParameter>(1.0F);
  /// Brightness below which nothing glows, in the picture's own (gamma) values.
  std::shared_ptr<KyrnFloatParameter> threshold = std::make_shared<KyrnFloatParameter>(1.0F);
  /// Width of the transition around the threshold: 0 hard, 1 soft.
  std::shared_ptr<KyrnFloatParameter> softKnee = std::make_shared<KyrnFloatParameter>(0.5F);
  /// What the screen size is divided by for the first level (authored 2 to 12; taken as at least 1).
  std::shared_ptr<KyrnIntParameter> anamorphicRatio = std::make_shared<KyrnIntParameter>(2);
  /// Levels of the pyramid minus one (authored 0 to 3; taken as 0 to 7).
  std::shared_ptr<KyrnIntParameter> diffusion = std::make_shared<KyrnIntParameter>(1);
  /// A lens-dirt picture lit by the glow, cropped to the screen's shape; none draws no dirt.
  std::shared_ptr<KyrnTextureParameter> dirtTexture = std::make_shared<KyrnTextureParameter>();
  /// How bright the dirt shows.
  std::shared_ptr<KyrnFloatParameter> dirtIntensity = std::make_shared<KyrnFloatParameter>(1.0F);
  /// Halves the size from each level to the next.
  std::shared_ptr<KyrnBoolParameter> boolSmaller = std::make_shared<KyrnBoolParameter>(true);

 protected:
  void CollectParameters(Parameters& list) override;
};

class KyrnBloomRenderer final : public KyrnPostProcessEffectRendererOf<KyrnBloom> {
 public:
  static constexpr int k_MaxPyramidSize = 8;

  void Init() override;
  void Render(KyrnPostProcessRenderContext& context) override;

 private:
  struct Level {
    Vell::PropertyId down;
    Vell::PropertyId up;
  };
  std::array<Level, k_MaxPyramidSize> m_Pyramid{};
};

/// A component that tools draw something for; the layer runs them only when asked.
class KyrnPostProcessEffectRendererDebug : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnPostProcessEffectRendererDebug>& type);
  virtual void Render(KyrnPostProcessRenderContext& /*context*/) {}
};

/// Bloom values kept for inspection; it draws nothing.
class KyrnBloomDebug final : public KyrnPostProcessEffectRendererDebug {
 public:
  static void Describe(Vell::TypeBuilder<KyrnBloomDebug>& type);

  float m_intensity = 1;                 ///< Strength of the glow, 0 and up.
  float threshold = 1;                   ///< 0 to 5.
  float softKnee = 0.5F;                 ///< Width of the transition around the threshold, 0 hard to 1 soft.
  int anamorphicRatio = 3;               ///< 2 to 6.
  int diffusion = 1;                     ///< 0 to 3.
  Vell::Ref<Vell::Texture> dirtTexture;  ///< None for no dirt.
  float dirtIntensity = 1;               ///< How bright the dirt shows, 0 and up.
};

}  // namespace Halcyra
