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

  Vell::Gradient FogGradientColor;            ///< The fog's colour over the sun's height.
  Vell::Color FogColor = Vell::Color::White;  ///< Multiplies the gradient's colour.
  float FogStartDepth = 0;                    ///< Distance from the camera, in world units, at which the fog begins.
  float FogEndDepth = 0;          ///< Where the fog is full; 5000 past the start unless it lies beyond that.
  float FogDensity = 0;           ///< How fast the fog thickens past the start, per world unit; 0 gives no fog.
  float FogFactorMultiplier = 1;  ///< Scales the fog's share of the picture before the cap.
  float MaxFogFactor = 1;  ///< The most the fog may cover, 0 to 1; below 1 the farthest things stay faintly seen.
  Vell::Gradient FogDensityGradient;  ///< Its alpha scales the density.
  float FogLightAbsorption = 1;       ///< Scales the directional light that the fog scatters towards the camera.
  float FogCloudShadowStrength = 1;   ///< How much the clouds' shadow darkens that light, 0 (none) to 1.

 private:
  float fogScatterReduction = 1;
};

/// The settings of the full-screen fog, with its sun shafts.
class KyrnFullScreenFogProfile final : public KyrnFogProfile {
 public:
  static void Describe(Vell::TypeBuilder<KyrnFullScreenFogProfile>& type);

  void UpdateMaterialProperties(Vell::Material& material, const Vell::Camera* camera) override;

  float FogHeight = 0;                ///< Stored only.
  int SunShaftSampleCount = 0;        ///< None gives no shafts.
  float SunShaftSpread = 0.65F;       ///< The share of the way to the sun that the samples cover.
  float SunShaftBrightness = 0.075F;  ///< Strength of the shafts.
  float SunShaftStepMultiplier = 21;  ///< A second factor on that strength.
  float SunShaftDecay = 0.97F;        ///< What each sample weighs against the one before.
  /// How far each pixel's samples are jittered along the way, which hides banding; 0 none.
  float SunShaftDither = 0.4F;
  Vell::Color SunShaftTintColor = Vell::Color::White;  ///< Colour of the shafts, weighed by its alpha.
};

}  // namespace Halcyra
