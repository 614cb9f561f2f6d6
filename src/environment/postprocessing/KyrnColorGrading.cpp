/*
 * Bakes the colour grading settings into a lookup strip, so that the uber pass can grade a pixel
 * by looking its colour up. Render fills the baker's sheet, refreshes the curve texture, draws the
 * strip and then publishes it to the uber sheet; the bake is repeated on every call, whether or
 * not a setting changed. The strip and the curve texture are made on first use and kept until
 * Release. The debug component goes through the same strip helpers with a neutral grading and a
 * strip of its own.
 */
#include "environment/postprocessing/KyrnColorGrading.h"

#include <cmath>

#include "engine/base/AnimationCurve.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/postprocessing/KyrnColorUtilities.h"
#include "environment/postprocessing/KyrnPostProcessRenderContext.h"
#include "environment/postprocessing/KyrnPostProcessResources.h"
#include "environment/postprocessing/KyrnRuntimeUtilities.h"
#include "environment/postprocessing/KyrnShaderIDs.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The strip is a colour cube cut into square slices laid side by side; a cube size of 32 would
// make it 1024 by 32.
constexpr int StripWidth = KyrnColorGradingRenderer::k_Lut2DSize * KyrnColorGradingRenderer::k_Lut2DSize;
constexpr int StripHeight = KyrnColorGradingRenderer::k_Lut2DSize;

// A scoped enum does not convert by itself to the integer pass index that the blit takes.
int PassOf(KyrnColorGradingRenderer::Pass pass) { return static_cast<int>(pass); }

/// What the baker reads to turn a texel of the strip into the neutral colour it stands for.
Vector4 BakerStripParams() {
  // The half texels let the baker subtract the offset of a texel's centre, and the last factor
  // stretches the range to reach exactly 1. With size 32 the last texel of a slice stands at
  // 31/32, and 31/32 times 32/31 is 1.
  constexpr auto size = static_cast<float>(KyrnColorGradingRenderer::k_Lut2DSize);
  return {size, 0.5F / StripWidth, 0.5F / StripHeight, size / (size - 1)};
}

/// What the uber pass reads to look a colour up in a strip.
Vector4 UberStripParams(const Texture& strip) {
  // Measured from the texture itself, so it fits whichever strip is passed. Height minus one is
  // the index of the last slice, to which a channel of 1 is scaled: 31 for a strip 32 high.
  return {1.0F / static_cast<float>(strip.Width()), 1.0F / static_cast<float>(strip.Height()),
          static_cast<float>(strip.Height()) - 1, 0};
}

Vector4 WithW(const Vector3& value) { return {value.x, value.y, value.z, 0}; }

/// A parameter's value within its authored range; a value that is not a number counts as `fallback`. Scripts may write
/// anything, and one wild value would otherwise bake a black or empty strip.
float InRange(const KyrnFloatParameter& parameter, float low, float high, float fallback = 0) {
  // The test for NaN comes first because comparisons with NaN are false, so a clamp cannot be
  // relied on to remove it. Infinities do end up at the nearer bound.
  return std::isnan(parameter.value) ? fallback : Math::Clamp(parameter.value, low, high);
}

/// A channel mixer's row, in shares of one.
Vector4 MixerRow(const KyrnFloatParameter& r, const KyrnFloatParameter& g, const KyrnFloatParameter& b, int own) {
  // The fallback is 100 for the row's own channel and 0 for the others, so bad values turn into
  // the neutral mix. In the red row 100, 0, 0 becomes (1, 0, 0), and the limits of 200 become
  // shares of 2.
  const auto share = [own](const KyrnFloatParameter& parameter, int channel) {
    return InRange(parameter, -200, 200, channel == own ? 100.0F : 0.0F) / 100;
  };
  return {share(r, 0), share(g, 1), share(b, 2), 0};
}

/// Half floats keep the grading's precision where the device filters them; the others are what is left.
RenderTextureFormat StripFormat() {
  // The order is the preference: the first supported format wins. ARGB2101010 still has ten bits
  // per colour channel against eight in the final choice.
  for (const RenderTextureFormat format : {RenderTextureFormat::ARGBHalf, RenderTextureFormat::ARGB2101010}) {
    if (KyrnTextureFormatUtilities::IsSupported(format)) return format;
  }
  return RenderTextureFormat::ARGB32;
}

/// The curve's samples of this frame.
const std::array<float, KyrnSpline::k_Precision>& Samples(const KyrnSplineParameter& parameter) {
  // Zeros for a parameter that has no spline. The array is static so that the returned reference
  // stays valid after the call.
  static const std::array<float, KyrnSpline::k_Precision> none{};
  KyrnSpline* spline = parameter.value.get();
  if (!spline) return none;
  // Has to come before the read, or the samples could be those of an earlier frame. The result
  // refers to the spline's own storage and must not outlive it.
  spline->Cache(KyrnRenderedFrameCount());
  return spline->cachedData;
}

// Keyword, size and texture go together: the uber pass would look in the wrong place if the size
// belonged to another strip.
void PublishStrip(KyrnPropertySheet& uber, const Ref<RenderTexture>& strip) {
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  uber.EnableKeyword(ids.COLOR_GRADING_LDR_2D);
  uber.properties.SetVector(ids.Lut2D_Params, UberStripParams(*strip));
  uber.properties.SetTexture(ids.Lut2D, strip);
}

}  // namespace

KyrnPostProcessAttribute KyrnColorGrading::Attribute() {
  return {
      []() -> std::unique_ptr<KyrnPostProcessEffectRenderer> { return std::make_unique<KyrnColorGradingRenderer>(); },
      "Kyrn/Color Grading"};
}

// A diagonal curve runs from (0, 0) to (1, 1) with slope 1 and so returns its input: 0.3 stays
// 0.3. Otherwise the curve has no keys, and zeroValue is handed to the spline along with it.
std::shared_ptr<KyrnSplineParameter> KyrnColorGrading::MakeCurve(float zeroValue, bool loop, bool diagonal) {
  AnimationCurve curve;
  if (diagonal) curve = AnimationCurve({Keyframe{0, 0, 1, 1}, Keyframe{1, 1, 1, 1}});
  return std::make_shared<KyrnSplineParameter>(
      std::make_shared<KyrnSpline>(std::move(curve), zeroValue, loop, Vector2(0, 1)));
}

// The default is set on the finished parameter, marking it as a lookup strip rather than an
// ordinary picture.
std::shared_ptr<KyrnTextureParameter> KyrnColorGrading::MakeLookupParameter() {
  auto parameter = std::make_shared<KyrnTextureParameter>();
  parameter->defaultState = TextureParameterDefault::Lut2D;
  return parameter;
}

// Describe names the same parameters in the same order; a new one has to be added to both.
void KyrnColorGrading::CollectParameters(Parameters& list) {
  Collect(list, gradingMode, externalLut, tonemapper, toneCurveToeStrength, toneCurveToeLength,
          toneCurveShoulderStrength, toneCurveShoulderLength, toneCurveShoulderAngle, toneCurveGamma, postExposure,
          temperature, tint, colorFilter, hueShift, saturation, contrast, mixerRedOutRedIn, mixerRedOutGreenIn,
          mixerRedOutBlueIn, mixerGreenOutRedIn, mixerGreenOutGreenIn, mixerGreenOutBlueIn, mixerBlueOutRedIn,
          mixerBlueOutGreenIn, mixerBlueOutBlueIn, lift, gamma, gain, brightness, ldrLut, ldrLutContribution,
          hueVsHueCurve, hueVsSatCurve, satVsSatCurve, lumVsSatCurve, masterCurve, redCurve, greenCurve, blueCurve);
}

// Leaves an existing strip untouched, so size and format are settled on the first call. The caller
// owns the strip, which lets the renderer and the debug component each keep their own.
void KyrnColorGradingRenderer::CheckInternalStripLut(Owned<RenderTexture>& lut) {
  if (lut) return;
  RenderTextureDescriptor descriptor;
  descriptor.width = StripWidth;
  descriptor.height = StripHeight;
  descriptor.format = StripFormat();
  lut = RenderTexture::New(descriptor);
  lut->SetName("Color Grading Strip Lut");
  lut->SetHideFlags(HideFlags::DontSave);
  // Bilinear filtering blends neighbouring entries, so colours between two texels do not show as
  // steps. Clamping keeps a lookup at one edge from blending with the opposite edge.
  lut->SetFilter(FilterMode::Bilinear);
  lut->SetWrap(TextureWrap::Clamp);
  lut->SetAnisotropy(0);
}

// Packs eight curves into a texture two rows high, one curve to a channel. The texture is created
// once, but its pixels are rewritten on each call, so edited curves show in the next bake.
const Ref<Texture2D>& KyrnColorGradingRenderer::GetCurveTexture() {
  if (!m_GradingCurves) {
    // Without half floats the samples are stored in eight bits per channel, which limits them to
    // 256 steps between 0 and 1.
    const TextureFormat format = IsSupported(TextureFormat::RGBAHalf) ? TextureFormat::RGBAHalf : TextureFormat::ARGB32;
    m_GradingCurves = Texture2D::New(KyrnSpline::k_Precision, 2, format, false);
    m_GradingCurves->SetName("Internal Curves Texture");
    m_GradingCurves->SetHideFlags(HideFlags::DontSave);
    m_GradingCurves->SetFilter(FilterMode::Bilinear);
    m_GradingCurves->SetWrap(TextureWrap::Clamp);
    m_GradingCurves->SetAnisotropy(0);
  }
  const KyrnColorGrading& grading = settings();
  // These are references into the splines' samples or the shared zeros; nothing is copied until
  // the loop below.
  const auto& hueVsHue = Samples(*grading.hueVsHueCurve);
  const auto& hueVsSat = Samples(*grading.hueVsSatCurve);
  const auto& satVsSat = Samples(*grading.satVsSatCurve);
  const auto& lumVsSat = Samples(*grading.lumVsSatCurve);
  const auto& master = Samples(*grading.masterCurve);
  const auto& red = Samples(*grading.redCurve);
  const auto& green = Samples(*grading.greenCurve);
  const auto& blue = Samples(*grading.blueCurve);
  constexpr size_t row = KyrnSpline::k_Precision;
  // The first row holds the hue and saturation curves, the second red, green, blue and master. The
  // second row starts one row length further on: with a precision of 128, sample 5 goes to pixels
  // 5 and 133. The shader relies on this order of rows and channels.
  for (size_t i = 0; i < row; ++i) {
    m_Pixels[i] = {hueVsHue[i], hueVsSat[i], satVsSat[i], lumVsSat[i]};
    m_Pixels[i + row] = {red[i], green[i], blue[i], master[i]};
  }
  m_GradingCurves->SetPixels(m_Pixels);
  m_GradingCurves->Apply(true);
  return m_GradingCurves;
}

// Sets all the baker's values before recording the blit that uses them. Most numbers pass through
// InRange on the way, while the colour filter, lift, gamma and gain are used as they come.
void KyrnColorGradingRenderer::Render(KyrnPostProcessRenderContext& context) {
  using namespace KyrnColorUtilities;
  // One static name serves both the begin and the end of the sample, so the pair always matches.
  static const PropertyId marker = "LdrColorGradingLut2D";
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  const KyrnColorGrading& grading = settings();
  CommandBuffer& cmd = *context.command;

  // Must precede the target and the publishing below, both of which need an existing strip.
  CheckInternalStripLut(m_InternalLdrLut);
  KyrnPropertySheet& baker = context.propertySheets->Get(context.resources->shaders.lut2DBaker);
  // The sheet is looked up by shader and shared with RenderMipDown, so keywords from an earlier
  // use are dropped first.
  baker.ClearKeywords();
  PropertyBlock& values = baker.properties;
  values.SetVector(ids.Lut2D_Params, BakerStripParams());
  values.SetVector(ids.ColorBalance, WithW(ComputeColorBalance(InRange(*grading.temperature, -100, 100),
                                                               InRange(*grading.tint, -100, 100))));
  const Color& filter = grading.colorFilter->value;
  values.SetVector(ids.ColorFilter, {filter.r, filter.g, filter.b, filter.a});
  // The hue shift becomes a fraction of a full turn, 90 degrees giving 0.25. Saturation and
  // contrast become factors around 1: -100 gives 0, 0 gives 1 and 100 gives 2.
  values.SetVector(ids.HueSatCon,
                   {InRange(*grading.hueShift, -180, 180) / 360, InRange(*grading.saturation, -100, 100) / 100 + 1,
                    InRange(*grading.contrast, -100, 100) / 100 + 1, 0});
  // The last argument is the row's output channel. With neutral settings the three rows form the
  // identity matrix and leave colours alone.
  values.SetVector(ids.ChannelMixerRed,
                   MixerRow(*grading.mixerRedOutRedIn, *grading.mixerRedOutGreenIn, *grading.mixerRedOutBlueIn, 0));
  values.SetVector(ids.ChannelMixerGreen, MixerRow(*grading.mixerGreenOutRedIn, *grading.mixerGreenOutGreenIn,
                                                   *grading.mixerGreenOutBlueIn, 1));
  values.SetVector(ids.ChannelMixerBlue,
                   MixerRow(*grading.mixerBlueOutRedIn, *grading.mixerBlueOutGreenIn, *grading.mixerBlueOutBlueIn, 2));
  values.SetVector(ids.Lift, WithW(ColorToLift(grading.lift->value)));
  // Gamma goes over already inverted, unlike lift and gain.
  values.SetVector(ids.InvGamma, WithW(ColorToInverseGamma(grading.gamma->value)));
  values.SetVector(ids.Gain, WithW(ColorToGain(grading.gain->value)));
  // A factor again: -100 gives 0, 0 gives 1 and 50 gives 1.5.
  values.SetFloat(ids.Brightness, (InRange(*grading.brightness, -100, 100) + 100) / 100);
  // The call also refills the curve pixels, so it has to happen before the strip is drawn.
  values.SetTexture(ids.Curves, GetCurveTexture());

  cmd.BeginSample(marker);
  const Ref<Texture>& user = grading.ldrLut->value;
  const TargetId strip(m_InternalLdrLut);
  // A user strip is accepted only when its width is the square of its height: 1024 by 32 or 256 by
  // 16 passes, 512 by 32 does not. Any other shape is treated as if no texture were set.
  if (user && user->Width() == user->Height() * user->Height()) {
    const auto width = static_cast<float>(user->Width());
    const auto height = static_cast<float>(user->Height());
    // The user's strip may differ in size from the internal one, so it gets its own measures. The
    // last value is its share in the result, and NaN there counts as full.
    values.SetVector(ids.UserLut2D_Params,
                     {1 / width, 1 / height, height - 1, InRange(*grading.ldrLutContribution, 0, 1, 1)});
    KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, user, strip, baker, PassOf(Pass::LutGenLDR));
  } else {
    // No source is bound here; this pass starts from the neutral colour that each texel stands
    // for.
    KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, {}, strip, baker, PassOf(Pass::LutGenLDRFromScratch));
  }
  cmd.EndSample(marker);

  // The uber pass gets the internal strip in both cases; a user strip has already been worked into
  // it.
  PublishStrip(*context.uberSheet, m_InternalLdrLut);
}

// Both textures are created when found missing, so a Render after this builds them anew.
void KyrnColorGradingRenderer::Release() {
  KyrnPostProcessEffectRendererOf::Release();
  m_InternalLdrLut.Reset();
  m_GradingCurves.Reset();
}

// Draws with the component's own sheet and borrows just the material from the shared one, so
// values that KyrnColorGradingRenderer has set there do not tint the neutral strip.
void KyrnColorGradingDebug::Render(KyrnPostProcessRenderContext& context) {
  KyrnColorGradingRenderer::CheckInternalStripLut(m_InternalLdrLut);
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  // The baker's own defaults are the neutral grading; only the strip's size is given.
  m_Baker.material = context.propertySheets->Get(context.resources->shaders.lut2DBaker).material;
  m_Baker.properties.SetVector(ids.Lut2D_Params, BakerStripParams());
  KyrnRuntimeUtilities::BlitFullscreenTriangle(*context.command, {}, m_InternalLdrLut, m_Baker,
                                               PassOf(KyrnColorGradingRenderer::Pass::LutGenLDRFromScratch));
  // Replaces whatever strip was published to this uber sheet before, so the last of the two to run
  // decides the grading.
  PublishStrip(*context.uberSheet, m_InternalLdrLut);
}

void KyrnColorGradingDebug::RenderMipDown(KyrnPostProcessRenderContext& context) {
  // The same name that KyrnBloomRenderer::Init builds for its first down level, so the two refer
  // to one temporary.
  static const PropertyId first = "_BloomMipDown0";
  CommandBuffer& cmd = *context.command;
  // Uses the shared sheet as it stands, including values from the renderer's last bake.
  KyrnPropertySheet& baker = context.propertySheets->Get(context.resources->shaders.lut2DBaker);
  context.GetScreenSpaceTemporaryRT(cmd, first, 0, context.sourceFormat);
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, context.source, first, baker,
                                               PassOf(KyrnColorGradingRenderer::Pass::LutGenLDRFromScratch));
}

// Ties each parameter to a name. The compiler checks the member but not the string, so a renamed
// member needs both changed.
void KyrnColorGrading::Describe(TypeBuilder<KyrnColorGrading>& type) {
  using Self = KyrnColorGrading;
  DescribeParameter<&Self::gradingMode>(type, "gradingMode");
  DescribeParameter<&Self::externalLut>(type, "externalLut");
  DescribeParameter<&Self::tonemapper>(type, "tonemapper");
  DescribeParameter<&Self::toneCurveToeStrength>(type, "toneCurveToeStrength");
  DescribeParameter<&Self::toneCurveToeLength>(type, "toneCurveToeLength");
  DescribeParameter<&Self::toneCurveShoulderStrength>(type, "toneCurveShoulderStrength");
  DescribeParameter<&Self::toneCurveShoulderLength>(type, "toneCurveShoulderLength");
  DescribeParameter<&Self::toneCurveShoulderAngle>(type, "toneCurveShoulderAngle");
  DescribeParameter<&Self::toneCurveGamma>(type, "toneCurveGamma");
  DescribeParameter<&Self::postExposure>(type, "postExposure");
  DescribeParameter<&Self::temperature>(type, "temperature");
  DescribeParameter<&Self::tint>(type, "tint");
  DescribeParameter<&Self::colorFilter>(type, "colorFilter");
  DescribeParameter<&Self::hueShift>(type, "hueShift");
  DescribeParameter<&Self::saturation>(type, "saturation");
  DescribeParameter<&Self::contrast>(type, "contrast");
  DescribeParameter<&Self::mixerRedOutRedIn>(type, "mixerRedOutRedIn");
  DescribeParameter<&Self::mixerRedOutGreenIn>(type, "mixerRedOutGreenIn");
  DescribeParameter<&Self::mixerRedOutBlueIn>(type, "mixerRedOutBlueIn");
  DescribeParameter<&Self::mixerGreenOutRedIn>(type, "mixerGreenOutRedIn");
  DescribeParameter<&Self::mixerGreenOutGreenIn>(type, "mixerGreenOutGreenIn");
  DescribeParameter<&Self::mixerGreenOutBlueIn>(type, "mixerGreenOutBlueIn");
  DescribeParameter<&Self::mixerBlueOutRedIn>(type, "mixerBlueOutRedIn");
  DescribeParameter<&Self::mixerBlueOutGreenIn>(type, "mixerBlueOutGreenIn");
  DescribeParameter<&Self::mixerBlueOutBlueIn>(type, "mixerBlueOutBlueIn");
  DescribeParameter<&Self::lift>(type, "lift");
  DescribeParameter<&Self::gamma>(type, "gamma");
  DescribeParameter<&Self::gain>(type, "gain");
  DescribeParameter<&Self::brightness>(type, "brightness");
  DescribeParameter<&Self::ldrLut>(type, "ldrLut");
  DescribeParameter<&Self::ldrLutContribution>(type, "ldrLutContribution");
  DescribeParameter<&Self::hueVsHueCurve>(type, "hueVsHueCurve");
  DescribeParameter<&Self::hueVsSatCurve>(type, "hueVsSatCurve");
  DescribeParameter<&Self::satVsSatCurve>(type, "satVsSatCurve");
  DescribeParameter<&Self::lumVsSatCurve>(type, "lumVsSatCurve");
  DescribeParameter<&Self::masterCurve>(type, "masterCurve");
  DescribeParameter<&Self::redCurve>(type, "redCurve");
  DescribeParameter<&Self::greenCurve>(type, "greenCurve");
  DescribeParameter<&Self::blueCurve>(type, "blueCurve");
  type.Static("New", [] { return DataAsset::CreateInstance<Self>(); }).Alias("KyrnPostProcessing.KyrnColorGrading");
}

// No fields are listed: the strip and the sheet are working state, rebuilt as needed.
void KyrnColorGradingDebug::Describe(TypeBuilder<KyrnColorGradingDebug>& type) {
  type.Alias("KyrnPostProcessing.KyrnColorGradingDebug");
}

}  // namespace Halcyra
