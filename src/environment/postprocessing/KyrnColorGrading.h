#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "environment/postprocessing/KyrnBloom.h"
#include "environment/postprocessing/KyrnPostProcessEffectRenderer.h"
#include "environment/postprocessing/KyrnPropertySheet.h"

namespace Halcyra {

/// Which range colour grading works in. Only the low one is drawn, whichever is chosen.
enum class GradingMode {
  LowDefinitionRange = 0,   ///< Grades the picture's own 0-to-1 values; the one drawn.
  HighDefinitionRange = 1,  ///< Grades before tone mapping; stored only.
  External = 2,             ///< Takes a ready lookup from `externalLut`; stored only.
};

/// A tone mapper for the high range; kept in profiles, never drawn.
enum class Tonemapper {
  None = 0,     ///< No tone mapping.
  Neutral = 1,  ///< A mild curve that keeps hues.
  ACES = 2,     ///< A filmic curve.
  Custom = 3,   ///< The curve of the `toneCurve` parameters.
};

using KyrnGradingModeParameter = KyrnEnumParameter<GradingMode>;
using KyrnTonemapperParameter = KyrnEnumParameter<Tonemapper>;

/// Colour grading: white balance, tone, channel mixer, colour wheels and curves, baked every frame into a strip of
/// 32 x 32 x 32 colours that the uber pass looks every pixel up in. At its defaults it changes nothing.
/// The tone-mapping, tone-curve, exposure, mode and external-lookup parameters blend and are stored, but the picture
/// does not use them.
class KyrnColorGrading final : public KyrnPostProcessEffectSettings {
 public:
  static void Describe(Vell::TypeBuilder<KyrnColorGrading>& type);
  static KyrnPostProcessAttribute Attribute();

  /// The range to grade in; stored only, since the low range is always drawn.
  std::shared_ptr<KyrnGradingModeParameter> gradingMode =
      std::make_shared<KyrnGradingModeParameter>(GradingMode::HighDefinitionRange);
  /// A lookup for the `External` mode; stored only.
  std::shared_ptr<KyrnTextureParameter> externalLut = std::make_shared<KyrnTextureParameter>();
  /// Stored only.
  std::shared_ptr<KyrnTonemapperParameter> tonemapper = std::make_shared<KyrnTonemapperParameter>(Tonemapper::None);
  std::shared_ptr<KyrnFloatParameter> toneCurveToeStrength = std::make_shared<KyrnFloatParameter>(0.0F);  ///< 0 to 1.
  std::shared_ptr<KyrnFloatParameter> toneCurveToeLength = std::make_shared<KyrnFloatParameter>(0.5F);    ///< 0 to 1.
  /// 0 to 1.
  std::shared_ptr<KyrnFloatParameter> toneCurveShoulderStrength = std::make_shared<KyrnFloatParameter>(0.0F);
  std::shared_ptr<KyrnFloatParameter> toneCurveShoulderLength = std::make_shared<KyrnFloatParameter>(0.5F);  ///< >= 0.
  /// 0 to 1.
  std::shared_ptr<KyrnFloatParameter> toneCurveShoulderAngle = std::make_shared<KyrnFloatParameter>(0.0F);
  std::shared_ptr<KyrnFloatParameter> toneCurveGamma = std::make_shared<KyrnFloatParameter>(1.0F);  ///< >= 0.001.
  std::shared_ptr<KyrnFloatParameter> postExposure = std::make_shared<KyrnFloatParameter>(0.0F);    ///< In EV.

  /// -100 (bluer) to 100 (yellower).
  std::shared_ptr<KyrnFloatParameter> temperature = std::make_shared<KyrnFloatParameter>(0.0F);
  /// -100 (greener) to 100 (more magenta).
  std::shared_ptr<KyrnFloatParameter> tint = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Multiplies the picture; components may exceed 1.
  std::shared_ptr<KyrnColorParameter> colorFilter = std::make_shared<KyrnColorParameter>(Vell::Color::White);
  std::shared_ptr<KyrnFloatParameter> hueShift = std::make_shared<KyrnFloatParameter>(0.0F);  ///< Degrees, +-180.
  /// -100 (grey) to 100.
  std::shared_ptr<KyrnFloatParameter> saturation = std::make_shared<KyrnFloatParameter>(0.0F);
  std::shared_ptr<KyrnFloatParameter> contrast = std::make_shared<KyrnFloatParameter>(0.0F);  ///< -100 to 100.

  // How much of each input channel goes into each output channel, in percent (-200 to 200).
  /// Red's share of the red output; 100 keeps it.
  std::shared_ptr<KyrnFloatParameter> mixerRedOutRedIn = std::make_shared<KyrnFloatParameter>(100.0F);
  /// Green's share of the red output.
  std::shared_ptr<KyrnFloatParameter> mixerRedOutGreenIn = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Blue's share of the red output.
  std::shared_ptr<KyrnFloatParameter> mixerRedOutBlueIn = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Red's share of the green output.
  std::shared_ptr<KyrnFloatParameter> mixerGreenOutRedIn = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Green's share of the green output; 100 keeps it.
  std::shared_ptr<KyrnFloatParameter> mixerGreenOutGreenIn = std::make_shared<KyrnFloatParameter>(100.0F);
  /// Blue's share of the green output.
  std::shared_ptr<KyrnFloatParameter> mixerGreenOutBlueIn = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Red's share of the blue output.
  std::shared_ptr<KyrnFloatParameter> mixerBlueOutRedIn = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Green's share of the blue output.
  std::shared_ptr<KyrnFloatParameter> mixerBlueOutGreenIn = std::make_shared<KyrnFloatParameter>(0.0F);
  /// Blue's share of the blue output; 100 keeps it.
  std::shared_ptr<KyrnFloatParameter> mixerBlueOutBlueIn = std::make_shared<KyrnFloatParameter>(100.0F);

  // Colour wheels: a colour in x, y and z, and an offset in w.
  /// Raises the darks towards the colour; (1, 1, 1, 0) changes nothing.
  std::shared_ptr<KyrnVector4Parameter> lift = std::make_shared<KyrnVector4Parameter>(Vell::Vector4(1, 1, 1, 0));
  /// Bends the middle tones; (1, 1, 1, 0) changes nothing.
  std::shared_ptr<KyrnVector4Parameter> gamma = std::make_shared<KyrnVector4Parameter>(Vell::Vector4(1, 1, 1, 0));
  /// Scales the lights; (1, 1, 1, 0) changes nothing.
  std::shared_ptr<KyrnVector4Parameter> gain = std::make_shared<KyrnVector4Parameter>(Vell::Vector4(1, 1, 1, 0));
  std::shared_ptr<KyrnFloatParameter> brightness = std::make_shared<KyrnFloatParameter>(0.0F);  ///< -100 to 100.

  /// A strip lookup of the user's own, as wide as its height squared; another shape is passed over.
  std::shared_ptr<KyrnTextureParameter> ldrLut = MakeLookupParameter();
  std::shared_ptr<KyrnFloatParameter> ldrLutContribution = std::make_shared<KyrnFloatParameter>(1.0F);  ///< 0 to 1.

  // Curves over 0 to 1. The first four give 0.5 where they have no keys, which changes nothing.
  /// Shifts each hue by the curve's value at it less 0.5.
  std::shared_ptr<KyrnSplineParameter> hueVsHueCurve = MakeCurve(0.5F, true, false);
  /// Scales saturation by twice the curve's value at the pixel's hue.
  std::shared_ptr<KyrnSplineParameter> hueVsSatCurve = MakeCurve(0.5F, true, false);
  /// Scales saturation by twice the curve's value at the pixel's saturation.
  std::shared_ptr<KyrnSplineParameter> satVsSatCurve = MakeCurve(0.5F, false, false);
  /// Scales saturation by twice the curve's value at the pixel's luminance.
  std::shared_ptr<KyrnSplineParameter> lumVsSatCurve = MakeCurve(0.5F, false, false);
  /// Maps each channel, 0 to 1, before the channel's own curve; the diagonal changes nothing.
  std::shared_ptr<KyrnSplineParameter> masterCurve = MakeCurve(0, false, true);
  /// Maps the red channel, 0 to 1; the diagonal changes nothing.
  std::shared_ptr<KyrnSplineParameter> redCurve = MakeCurve(0, false, true);
  /// Maps the green channel.
  std::shared_ptr<KyrnSplineParameter> greenCurve = MakeCurve(0, false, true);
  /// Maps the blue channel.
  std::shared_ptr<KyrnSplineParameter> blueCurve = MakeCurve(0, false, true);

 protected:
  void CollectParameters(Parameters& list) override;

 private:
  static std::shared_ptr<KyrnSplineParameter> MakeCurve(float zeroValue, bool loop, bool diagonal);
  static std::shared_ptr<KyrnTextureParameter> MakeLookupParameter();
};

/// Bakes the grading into the strip lookup and hands it to the uber pass.
class KyrnColorGradingRenderer final : public KyrnPostProcessEffectRendererOf<KyrnColorGrading> {
 public:
  /// The lookup baker's passes; the high-range one is never drawn.
  enum class Pass { LutGenLDRFromScratch = 0, LutGenLDR = 1, LutGenHDR2D = 2 };

  static constexpr int k_Lut2DSize = 32;

  void Render(KyrnPostProcessRenderContext& context) override;
  /// Destroys the strip lookup and the curves texture.
  void Release() override;

  /// The strip lookup; none until the first render.
  const Vell::Ref<Vell::RenderTexture>& InternalLdrLut() const { return m_InternalLdrLut; }
  const Vell::Ref<Vell::Texture2D>& GradingCurves() const { return m_GradingCurves; }

  /// A strip lookup of 32 slices, made again when it has gone.
  static void CheckInternalStripLut(Vell::Owned<Vell::RenderTexture>& lut);

 private:
  /// Refills the curves texture from the curves' samples of this frame.
  const Vell::Ref<Vell::Texture2D>& GetCurveTexture();

  Vell::Owned<Vell::RenderTexture> m_InternalLdrLut;
  Vell::Owned<Vell::Texture2D> m_GradingCurves;
  std::array<Vell::Color, 256> m_Pixels{};
};

/// Draws the neutral lookup, without any grading, for inspecting the uber pass.
class KyrnColorGradingDebug final : public KyrnPostProcessEffectRendererDebug {
 public:
  static void Describe(Vell::TypeBuilder<KyrnColorGradingDebug>& type);

  void Render(KyrnPostProcessRenderContext& context) override;
  /// Copies the context's source into "_BloomMipDown0", through the baker's first pass.
  void RenderMipDown(KyrnPostProcessRenderContext& context);

 private:
  void OnDestroy() override { m_InternalLdrLut.Reset(); }

  Vell::Owned<Vell::RenderTexture> m_InternalLdrLut;
  KyrnPropertySheet m_Baker{Vell::Ref<Vell::Material>()};  ///< The baker's material, with only the strip's size.
};

}  // namespace Halcyra
