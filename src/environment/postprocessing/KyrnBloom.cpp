/*
 * Draws the bloom glow by filtering the picture into a chain of temporary targets, combining them
 * back up to the first level, and handing the result and its settings to the uber sheet. Init must
 * run before Render, because it makes the names under which the temporaries are requested. The
 * renderer keeps nothing but those names between frames. All targets except the final one are
 * released at the end of Render.
 */
#include "environment/postprocessing/KyrnBloom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Math.h"
#include "environment/postprocessing/KyrnPostProcessRenderContext.h"
#include "environment/postprocessing/KyrnPostProcessResources.h"
#include "environment/postprocessing/KyrnPropertySheet.h"
#include "environment/postprocessing/KyrnRuntimeUtilities.h"
#include "environment/postprocessing/KyrnShaderIDs.h"

namespace Halcyra {

using namespace Vell;

namespace {

// These are pass indices in the bloom shader and must stay in step with its order of passes.
enum BloomPass { Prefilter = 1, Downsample = 3, Upsample = 5 };

/// Where a dirt picture of another shape than the screen's is cropped, centred.
Vector4 DirtTileOffset(const Texture& dirt, float screenAspect) {
  // x and y scale the picture's coordinates and z and w shift them; equal shapes keep this
  // whole-picture value.
  Vector4 tileOffset{1, 1, 0, 0};
  const float dirtAspect = static_cast<float>(dirt.Width()) / static_cast<float>(std::max(dirt.Height(), 1));
  if (dirtAspect > screenAspect) {
    // A dirt picture of aspect 2 on a square screen gives x 0.5 and z 0.25, the middle half of its
    // width.
    tileOffset.x = screenAspect / dirtAspect;
    tileOffset.z = (1 - tileOffset.x) / 2;
  } else if (dirtAspect < screenAspect) {
    // The same crop for height: a square picture on a screen of aspect 2 gives y 0.5 and w 0.25.
    tileOffset.y = dirtAspect / screenAspect;
    tileOffset.w = (1 - tileOffset.y) / 2;
  }
  return tileOffset;
}

}  // namespace

KyrnPostProcessAttribute KyrnBloom::Attribute() {
  return {[]() -> std::unique_ptr<KyrnPostProcessEffectRenderer> { return std::make_unique<KyrnBloomRenderer>(); },
          "Kyrn/Bloom"};
}

// At intensity 0 the strength computed in Render is 0 as well, so the passes would add nothing.
bool KyrnBloom::IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const {
  return KyrnPostProcessEffectSettings::IsEnabledAndSupported(context) && intensity->value > 0;
}

// The same parameters are named in Describe; a new one belongs in both places.
void KyrnBloom::CollectParameters(Parameters& list) {
  Collect(list, intensity, threshold, softKnee, anamorphicRatio, diffusion, dirtTexture, dirtIntensity, boolSmaller);
}

// Names all eight levels once, so Render can follow a changed diffusion without building strings.
void KyrnBloomRenderer::Init() {
  for (int i = 0; i < k_MaxPyramidSize; ++i) {
    m_Pyramid[size_t(i)] = {"_BloomMipDown" + std::to_string(i), "_BloomMipUp" + std::to_string(i)};
  }
}

void KyrnBloomRenderer::Render(KyrnPostProcessRenderContext& context) {
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  const KyrnBloom& bloom = settings();
  CommandBuffer& cmd = *context.command;
  cmd.BeginSample("BloomPyramid");
  KyrnPropertySheet& sheet = context.propertySheets->Get(context.resources->shaders.bloom);

  // Scripts may write any ratio and diffusion; the pyramid has eight levels and no level is empty.
  const float ratio = static_cast<float>(std::max(bloom.anamorphicRatio->value, 1));
  const int diffusion = std::clamp(bloom.diffusion->value, 0, k_MaxPyramidSize - 1);
  // The first level's size, at least one pixel: 1920 by 1080 with ratio 2 gives 960 by 540.
  int tw = std::max(Math::FloorToInt(static_cast<float>(context.screenWidth) / ratio), 1);
  int th = std::max(Math::FloorToInt(static_cast<float>(context.screenHeight) / ratio), 1);

  // Only the fraction of the logarithm counts, so the scale runs from 0.5 to just below 1.5. For
  // 960 and diffusion 1, logs is about 0.907 and the scale about 1.407.
  const float logs = std::log2(static_cast<float>(std::max(tw, th))) + static_cast<float>(diffusion) - 10;
  const float sampleScale = 0.5F + logs - std::floor(logs);
  sheet.properties.SetFloat(ids.SampleScale, sampleScale);

  const float lthresh = Math::GammaToLinear(bloom.threshold->value);
  // The small addend keeps 0.25 / knee finite when softKnee or the threshold is 0. A threshold of
  // 1 with softKnee 0.5 gives about (1, 0.5, 1, 0.5): the threshold, where the transition starts,
  // its width, and the curve's factor.
  const float knee = lthresh * bloom.softKnee->value + 0.00001F;
  sheet.properties.SetVector(ids.Threshold, {lthresh, lthresh - knee, knee * 2, 0.25F / knee});

  const int levels = diffusion + 1;
  TargetId lastDown = context.source;
  // Each level reads the one before it. The first reads the camera's picture and is the only one
  // to apply the threshold.
  for (int i = 0; i < levels; ++i) {
    const Level& level = m_Pyramid[size_t(i)];
    context.GetScreenSpaceTemporaryRT(cmd, level.down, 0, context.sourceFormat, FilterMode::Bilinear, tw, th);
    context.GetScreenSpaceTemporaryRT(cmd, level.up, 0, context.sourceFormat, FilterMode::Bilinear, tw, th);
    KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, lastDown, level.down, sheet, i == 0 ? Prefilter : Downsample);
    lastDown = level.down;
    if (bloom.boolSmaller->value) {
      tw = std::max(tw / 2, 1);
      th = std::max(th / 2, 1);
    }
  }

  // Climbs back from the smallest level. With a single level the loop does not run and the
  // prefiltered picture is the result.
  PropertyId lastUp = m_Pyramid[size_t(levels - 1)].down;
  for (int i = levels - 2; i >= 0; --i) {
    const Level& level = m_Pyramid[size_t(i)];
    // Bound before the blit, so that the pass can combine this level with the smaller one it gets
    // as its source.
    cmd.SetGlobalTexture(ids.BloomTex, level.down);
    KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, lastUp, level.up, sheet, Upsample);
    lastUp = level.up;
  }
  // Must follow the loop, which uses the same global name for its own levels.
  cmd.SetGlobalTexture(ids.BloomTex, lastUp);

  KyrnPropertySheet& uber = *context.uberSheet;
  uber.EnableKeyword(ids.BLOOM_LOW);
  // The strength is exponential: intensity 0 gives 0, 1 gives about 0.07 and 10 gives 1.
  uber.properties.SetVector(ids.Bloom_Settings,
                            {sampleScale, KyrnRuntimeUtilities::Exp2(bloom.intensity->value / 10) - 1,
                             bloom.dirtIntensity->value, static_cast<float>(levels)});
  // Both branches set the keyword, so the outcome does not depend on what the sheet held before.
  if (const Ref<Texture>& dirt = bloom.dirtTexture->value) {
    const float screenAspect =
        static_cast<float>(context.screenWidth) / static_cast<float>(std::max(context.screenHeight, 1));
    uber.EnableKeyword(ids.BLOOM_DIRT);
    uber.properties.SetTexture(ids.Bloom_DirtTex, dirt);
    uber.properties.SetVector(ids.Bloom_DirtTileOffset, DirtTileOffset(*dirt, screenAspect));
  } else {
    uber.DisableKeyword(ids.BLOOM_DIRT);
  }

  // The last upsampled level stays for the uber pass and goes with the camera's other temporaries.
  for (int i = 0; i < levels; ++i) {
    const Level& level = m_Pyramid[size_t(i)];
    // The result is the first level's up target, or its down target when there is one level, hence
    // both comparisons.
    if (level.down != lastUp) cmd.ReleaseTemporary(level.down);
    if (level.up != lastUp) cmd.ReleaseTemporary(level.up);
  }
  cmd.EndSample("BloomPyramid");
}

void KyrnBloom::Describe(TypeBuilder<KyrnBloom>& type) {
  using Self = KyrnBloom;
  DescribeParameter<&Self::intensity>(type, "intensity");
  DescribeParameter<&Self::threshold>(type, "threshold");
  DescribeParameter<&Self::softKnee>(type, "softKnee");
  DescribeParameter<&Self::anamorphicRatio>(type, "anamorphicRatio");
  DescribeParameter<&Self::diffusion>(type, "diffusion");
  DescribeParameter<&Self::dirtTexture>(type, "dirtTexture");
  DescribeParameter<&Self::dirtIntensity>(type, "dirtIntensity");
  DescribeParameter<&Self::boolSmaller>(type, "boolSmaller");
  type.Static("New", [] { return DataAsset::CreateInstance<KyrnBloom>(); }).Alias("KyrnPostProcessing.KyrnBloom");
}

void KyrnPostProcessEffectRendererDebug::Describe(TypeBuilder<KyrnPostProcessEffectRendererDebug>& type) {
  type.Alias("KyrnPostProcessing.KyrnPostProcessEffectRendererDebug");
}

// Plain fields rather than effect parameters; KyrnBloomRenderer does not read them.
void KyrnBloomDebug::Describe(TypeBuilder<KyrnBloomDebug>& type) {
  using Self = KyrnBloomDebug;
  type.PublicField("m_intensity", &Self::m_intensity)
      .PublicField("threshold", &Self::threshold)
      .PublicField("softKnee", &Self::softKnee)
      .PublicField("anamorphicRatio", &Self::anamorphicRatio)
      .PublicField("diffusion", &Self::diffusion)
      .PublicField("dirtTexture", &Self::dirtTexture)
      .PublicField("dirtIntensity", &Self::dirtIntensity)
      .Alias("KyrnPostProcessing.KyrnBloomDebug");
}

}  // namespace Halcyra
