#pragma once

#include "engine/base/Gradient.h"
#include "engine/object/DataAsset.h"

namespace Vell {
class Camera;
class Material;
}  // namespace Vell

namespace Halcyra {

/// The settings of a fog. Its gradients are read at the main sun's height: 0 below, 0.5 at the horizon, 1 overhead.
class KyrnFogProfile : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFogProfile>& type);

  /// Writes the settings into a material. Without a main sun it logs and leaves the material as it is.
  virtual void UpdateMaterialProperties(Vell::Material& material, const Vell::Camera* camera);

  /// How much scattered light the density and the cloud cover left at the last update, from 0.15 to 1.
  float FogScatterReduction() const { return fogScatterReduction; }

  Vell::Gradient FogGradientColor;
  Vell::Color FogColor = Vell::Color::White;  ///< Multiplies the gradient's colour.
  float FogStartDepth = 0;
  float FogEndDepth = 0;  ///< Where the fog is full; 5000 past the start unless it lies beyond that.
  float FogDensity = 0;
  float FogFactorMultiplier = 1;
  float MaxFogFactor = 1;
  Vell::Gradient FogDensityGradient;  ///< Its alpha scales the density.
  float FogLightAbsorption = 1;
  float FogCloudShadowStrength = 1;

 private:
  float fogScatterReduction = 1;
};

/// The settings of the full-screen fog, with its sun shafts.
class KyrnFullScreenFogProfile final : public KyrnFogProfile {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFullScreenFogProfile>& type);

  void UpdateMaterialProperties(Vell::Material& material, const Vell::Camera* camera) override;

  float FogHeight = 0;           ///< Stored only.
  int SunShaftSampleCount = 0;   ///< None gives no shafts.
  float SunShaftSpread = 0.65F;  ///< The share of the way to the sun that the samples cover.
  float SunShaftBrightness = 0.075F;
  float SunShaftStepMultiplier = 21;
  float SunShaftDecay = 0.97F;  ///< What each sample weighs against the one before.
  float SunShaftDither = 0.4F;
  Vell::Color SunShaftTintColor = Vell::Color::White;
};

}  // namespace Halcyra
