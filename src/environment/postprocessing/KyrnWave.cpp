/*
 * Draws a ripple over the finished image as one full-screen pass. The attribute ties the settings
 * to a factory for their renderer and to the point after the stack. The settings decide whether
 * the effect runs, and the renderer copies their three values into a property sheet and blits
 * source to destination with it.
 */
#include "environment/postprocessing/KyrnWave.h"

#include "environment/postprocessing/KyrnPostProcessRenderContext.h"
#include "environment/postprocessing/KyrnPostProcessResources.h"
#include "environment/postprocessing/KyrnPropertySheet.h"
#include "environment/postprocessing/KyrnRuntimeUtilities.h"
#include "environment/postprocessing/KyrnShaderIDs.h"

namespace Halcyra {

using namespace Vell;

KyrnPostProcessAttribute KyrnWave::Attribute() {
  return {[]() -> std::unique_ptr<KyrnPostProcessEffectRenderer> { return std::make_unique<KyrnWaveRenderer>(); },
          KyrnPostProcessEvent::AfterStack, "Kyrn/Wave"};
}

bool KyrnWave::IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const {
  const float strength = waveStrength->value;
  // Both bounds are strict, so the default strength of 0 keeps the effect off, and a strength
  // animated up to 0.9 ends it without a separate switch.
  return KyrnPostProcessEffectSettings::IsEnabledAndSupported(context) && strength > 0.01F && strength < 0.9F;
}

void KyrnWave::CollectParameters(Parameters& list) { Collect(list, waveStrength, totalFactor, waveWith); }

void KyrnWaveRenderer::Render(KyrnPostProcessRenderContext& context) {
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  const KyrnWave& wave = settings();
  KyrnPropertySheet& sheet = context.propertySheets->Get(context.resources->shaders.wave);
  // The values must be in the sheet before the blit below, which draws with it.
  sheet.properties.SetFloat(ids.WaveStrength, wave.waveStrength->value);
  sheet.properties.SetFloat(ids.TotalFactor, wave.totalFactor->value);
  sheet.properties.SetFloat(ids.WaveWith, wave.waveWith->value);
  KyrnRuntimeUtilities::BlitFullscreenTriangle(*context.command, context.source, context.destination, sheet, -1);
}

void KyrnWave::Describe(TypeBuilder<KyrnWave>& type) {
  using Self = KyrnWave;
  DescribeParameter<&Self::waveStrength>(type, "waveStrength");
  DescribeParameter<&Self::totalFactor>(type, "totalFactor");
  DescribeParameter<&Self::waveWith>(type, "waveWith");
  type.Static("New", [] { return DataAsset::CreateInstance<KyrnWave>(); }).Alias("KyrnPostProcessing.KyrnWave");
}

}  // namespace Halcyra
