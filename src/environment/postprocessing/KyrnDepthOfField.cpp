/*
 * Blurs a picture by its distance from the focus, in a chain of full-screen passes recorded into
 * the context's command buffer. The settings are first reduced to a few lens numbers on a property
 * sheet that every pass shares. A circle-of-confusion texture comes first, then a half-size copy
 * of the picture is blurred and smoothed, and a last pass combines the result with the untouched
 * source. The temporaries live only within one call.
 */
#include "environment/postprocessing/KyrnDepthOfField.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/GraphicsDevice.h"
#include "environment/postprocessing/KyrnPostProcessRenderContext.h"
#include "environment/postprocessing/KyrnPostProcessResources.h"
#include "environment/postprocessing/KyrnPropertySheet.h"
#include "environment/postprocessing/KyrnRuntimeUtilities.h"
#include "environment/postprocessing/KyrnShaderIDs.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The smallest format is tried first: one 8-bit channel, then one half-float channel. The default
// format is the last resort and is returned without a check.
RenderTextureFormat CircleOfConfusionFormat() {
  if (KyrnTextureFormatUtilities::IsSupported(RenderTextureFormat::R8)) return RenderTextureFormat::R8;
  if (KyrnTextureFormatUtilities::IsSupported(RenderTextureFormat::RHalf)) return RenderTextureFormat::RHalf;
  return RenderTextureFormat::Default;
}

int PassOf(KyrnDepthOfFieldRenderer::Pass pass) { return static_cast<int>(pass); }

}  // namespace

KyrnPostProcessAttribute KyrnDepthOfField::Attribute() {
  return {
      []() -> std::unique_ptr<KyrnPostProcessEffectRenderer> { return std::make_unique<KyrnDepthOfFieldRenderer>(); },
      "Kyrn/Depth of Field", false};
}

bool KyrnDepthOfField::IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const {
  // Level 35 is the first that passes.
  return KyrnPostProcessEffectSettings::IsEnabledAndSupported(context) && GraphicsDevice::ShaderLevel() > 34;
}

void KyrnDepthOfField::CollectParameters(Parameters& list) {
  Collect(list, focusDistance, aperture, focalLength, kernelSize);
}

void KyrnDepthOfFieldRenderer::Render(KyrnPostProcessRenderContext& context) {
  using enum Pass;
  const KyrnShaderIDs& ids = KyrnShaderIDs::Get();
  const KyrnDepthOfField& dof = settings();
  CommandBuffer& cmd = *context.command;
  const Camera& camera = *context.camera();
  // Half floats keep highlights above 1 through the blur; 8-bit channels would cut them off at 1.
  const RenderTextureFormat colorFormat =
      camera.AllowHdr() ? RenderTextureFormat::ARGBHalf : RenderTextureFormat::ARGB32;

  // Millimetres become metres here, the unit of the focus distance and the film height. With the
  // defaults f is 0.05 and s1 is 10, so on a camera 1080 pixels high coeff is 0.0025 / (5.6 * 9.95
  // * 0.024 * 1 * 2), about 0.00093; at 2160 pixels it halves.
  const float f = dof.focalLength->value / 1000;
  const float s1 = std::max(dof.focusDistance->value, f);
  const float aspect = static_cast<float>(context.screenWidth) / static_cast<float>(std::max(context.screenHeight, 1));
  // A focus at the focal length would divide by zero.
  const float coeff = f * f /
                      (dof.aperture->value * std::max(s1 - f, 0.0001F) * k_FilmHeight *
                       (static_cast<float>(camera.PixelHeight()) / 1080) * 2);
  // NaN or infinite settings give a sharp picture rather than a broken one.
  const float lensCoeff = std::isfinite(coeff) ? coeff : 0.0F;
  // The clamp also guards the pass number below, since a kernel of 4 would select PostFilter
  // instead of a bokeh pass.
  const int kernel = std::clamp(static_cast<int>(dof.kernelSize->value), 0, 3);
  // The radius is a share of the screen height: Medium gives 10 / 1080, about 0.0093. The cap of
  // 0.05 takes over on small screens, below 200 pixels high for Medium. The value is never 0, so
  // its reciprocal is finite.
  const float maxCoC =
      std::min(0.05F, static_cast<float>(kernel * 4 + 6) / static_cast<float>(std::max(context.screenHeight, 1)));

  KyrnPropertySheet& sheet = context.propertySheets->Get(context.resources->shaders.depthOfField);
  // The sheet is looked up by shader and may hold values from an earlier use.
  sheet.properties.Clear();
  sheet.properties.SetFloat(ids.Distance, s1);
  sheet.properties.SetFloat(ids.LensCoeff, lensCoeff);
  sheet.properties.SetFloat(ids.MaxCoC, maxCoC);
  sheet.properties.SetFloat(ids.RcpMaxCoC, 1 / maxCoC);
  sheet.properties.SetFloat(ids.RcpAspect, 1 / aspect);

  cmd.BeginSample("DepthOfField");
  context.GetScreenSpaceTemporaryRT(cmd, ids.CoCTex, 0, CircleOfConfusionFormat());
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, TargetId(), ids.CoCTex, sheet, PassOf(CoCCalculation));

  // The floor of 1 keeps a camera one pixel wide or high from asking for an empty texture.
  const int halfWidth = std::max(camera.PixelWidth() / 2, 1);
  const int halfHeight = std::max(camera.PixelHeight() / 2, 1);
  context.GetScreenSpaceTemporaryRT(cmd, ids.DepthOfFieldTex, 0, colorFormat, FilterMode::Bilinear, halfWidth,
                                    halfHeight);
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, context.source, ids.DepthOfFieldTex, sheet,
                                               PassOf(DownsampleAndPrefilter));

  context.GetScreenSpaceTemporaryRT(cmd, ids.DepthOfFieldTemp, 0, colorFormat, FilterMode::Bilinear, halfWidth,
                                    halfHeight);
  // The four bokeh passes must stay consecutive and in the order of KernelSize, because the kernel
  // is added to the first one's number: Medium runs pass 3 + 1 = 4.
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, ids.DepthOfFieldTex, ids.DepthOfFieldTemp, sheet,
                                               PassOf(BokehSmallKernel) + kernel);
  // The smoothing writes back into the first half-size texture, so the two swap roles and no third
  // is needed. The temporary can go straight after.
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, ids.DepthOfFieldTemp, ids.DepthOfFieldTex, sheet,
                                               PassOf(PostFilter));
  cmd.ReleaseTemporary(ids.DepthOfFieldTemp);

  // The source here is the full-size picture again, so the blurred texture and the circle of
  // confusion are released only after this pass.
  KyrnRuntimeUtilities::BlitFullscreenTriangle(cmd, context.source, context.destination, sheet, PassOf(Combine));
  cmd.ReleaseTemporary(ids.DepthOfFieldTex);
  cmd.ReleaseTemporary(ids.CoCTex);
  cmd.EndSample("DepthOfField");
}

void KyrnDepthOfField::Describe(TypeBuilder<KyrnDepthOfField>& type) {
  using Self = KyrnDepthOfField;
  DescribeParameter<&Self::focusDistance>(type, "focusDistance");
  DescribeParameter<&Self::aperture>(type, "aperture");
  DescribeParameter<&Self::focalLength>(type, "focalLength");
  DescribeParameter<&Self::kernelSize>(type, "kernelSize");
  type.Static("New", [] { return DataAsset::CreateInstance<KyrnDepthOfField>(); })
      .Alias("KyrnPostProcessing.KyrnDepthOfField");
}

}  // namespace Halcyra
