/*
 * Turns fog settings into material values, weighing colour and density by the sun that
 * KyrnLightManager gives for the camera. The full-screen profile runs the base update first and
 * then adds the sun shaft values. The base update also stores the scatter reduction, which
 * FogScatterReduction hands out until the next update.
 */
#include "environment/fog/KyrnFogProfile.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/hub/ClimoraShaderIds.h"
#include "environment/lights/KyrnLightManager.h"
#include "environment/sky/KyrnFullScreenClouds.h"

namespace Halcyra {

using namespace Vell;

void KyrnFogProfile::UpdateMaterialProperties(Material& material, const Camera* camera) {
  const KyrnCelestialObject* sun = KyrnLightManager::SunForCamera(camera);
  if (!sun) {
    Log::Error("sun == null");
    return;
  }
  const float density = FogDensity * sun->GetGradientColor(&FogDensityGradient).a;
  // An end at or before the start is replaced, so the range stays positive: start 100 and end 50
  // give an end of 5100 and a range of 5000. The field itself is not changed.
  const float end = FogEndDepth <= FogStartDepth ? FogStartDepth + 5000 : FogEndDepth;
  const float range = end - FogStartDepth;
  const float cover = KyrnFullScreenClouds::CloudCover();
  // The fourth power makes light cloud count for little: density 0.4 and cover 0.5 give 1 - 0.25 *
  // (0.4 + 0.0625), about 0.88. The clamp keeps dense fog from going below 0.15.
  fogScatterReduction = Math::Clamp(1 - 0.25F * (density + cover * cover * cover * cover), 0.15F, 1.0F);

  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  material.SetColor(ids._ClimoraFogColor, sun->GetGradientColor(&FogGradientColor) * FogColor);
  material.SetFloat(ids._ClimoraFogStartDepth, FogStartDepth);
  material.SetFloat(ids._ClimoraFogEndDepth, end);
  // The range cancels out unless it is tiny, which leaves a tenth of the density: 0.4 gives 0.04.
  // The lower bound keeps the divisor above zero.
  material.SetFloat(ids._ClimoraFogLinearFogFactor, range * density * 0.1F / std::max(range, 0.0001F));
  material.SetFloat(ids._ClimoraFogFactorMax, MaxFogFactor);
  material.SetFloat(ids._ClimoraFogFactorMultiplier, FogFactorMultiplier);
  material.SetFloat(ids._ClimoraFogLightAbsorption, FogLightAbsorption);
  material.SetFloat(ids._ClimoraFogDensity, density);
  material.SetFloat(ids._ClimoraFogDensityScatter, fogScatterReduction);
  material.SetFloat(ids._ClimoraFogCloudShadowStrength, FogCloudShadowStrength);
}

void KyrnFogProfile::Describe(TypeBuilder<KyrnFogProfile>& type) {
  using Self = KyrnFogProfile;
  type.Field("FogGradientColor", &Self::FogGradientColor)
      .Field("FogColor", &Self::FogColor)
      .Field("FogStartDepth", &Self::FogStartDepth)
      .Field("FogEndDepth", &Self::FogEndDepth)
      .Field("FogDensity", &Self::FogDensity)
      .Field("FogFactorMultiplier", &Self::FogFactorMultiplier)
      .Field("MaxFogFactor", &Self::MaxFogFactor)
      .Field("FogDensityGradient", &Self::FogDensityGradient)
      .Field("FogLightAbsorption", &Self::FogLightAbsorption)
      .Field("FogCloudShadowStrength", &Self::FogCloudShadowStrength);
}

void KyrnFullScreenFogProfile::UpdateMaterialProperties(Material& material, const Camera* camera) {
  // Without a light manager this returns before the base update, so no error is logged and nothing
  // is written. With a manager but no sun, the base update logs and the shaft values are still
  // written.
  if (!KyrnLightManager::Instance()) return;
  KyrnFogProfile::UpdateMaterialProperties(material, camera);

  const ClimoraShaderIds& ids = ClimoraShaderIds::Get();
  const auto samples = static_cast<float>(SunShaftSampleCount);
  const Color& tint = SunShaftTintColor;
  // Passes the step between samples and the weight of one sample ready divided: spread 0.65 over
  // 10 samples gives 0.065 and 0.1.
  material.SetVector(ids._ClimoraFogSunShaftsParam1,
                     {SunShaftSpread / samples, samples, SunShaftBrightness, 1 / samples});
  material.SetVector(ids._ClimoraFogSunShaftsParam2, {SunShaftStepMultiplier, SunShaftDecay, SunShaftDither, 0});
  // The colour is scaled by its alpha, then the alpha is put back as it was: red 1 at alpha 0.5
  // becomes red 0.5, still at alpha 0.5.
  material.SetColor(ids._ClimoraFogSunShaftsTintColor, (tint * tint.a).WithAlpha(tint.a));
}

void KyrnFullScreenFogProfile::Describe(TypeBuilder<KyrnFullScreenFogProfile>& type) {
  using Self = KyrnFullScreenFogProfile;
  type.Field("FogHeight", &Self::FogHeight)
      .Field("SunShaftSampleCount", &Self::SunShaftSampleCount)
      .Field("SunShaftSpread", &Self::SunShaftSpread)
      .Field("SunShaftBrightness", &Self::SunShaftBrightness)
      .Field("SunShaftStepMultiplier", &Self::SunShaftStepMultiplier)
      .Field("SunShaftDecay", &Self::SunShaftDecay)
      .Field("SunShaftDither", &Self::SunShaftDither)
      .Field("SunShaftTintColor", &Self::SunShaftTintColor);
}

}  // namespace Halcyra
