#pragma once

#include "environment/postprocessing/KyrnPostProcessEffectRenderer.h"

namespace Halcyra {

/// The largest blur radius of the bokeh.
enum class KernelSize {
  Small = 0,      ///< The cheapest: a blur of at most 6 pixels.
  Medium = 1,     ///< At most 10 pixels.
  Large = 2,      ///< At most 14 pixels.
  VeryLarge = 3,  ///< At most 18 pixels, the costliest.
};

using KyrnKernelSizeParameter = KyrnEnumParameter<KernelSize>;

/// Blurs what lies nearer or farther than the focus, as a camera lens does.
class KyrnDepthOfField final : public KyrnPostProcessEffectSettings {
 public:
  static void Describe(Vell::TypeBuilder<KyrnDepthOfField>& type);
  static KyrnPostProcessAttribute Attribute();

  /// Also needs a device of shader level 3.5 or more.
  bool IsEnabledAndSupported(const KyrnPostProcessRenderContext& context) const override;

  /// Distance to the point of focus, in metres (authored from 0.1).
  std::shared_ptr<KyrnFloatParameter> focusDistance = std::make_shared<KyrnFloatParameter>(10.0F);
  /// The f-number, 0.05 to 32: smaller is shallower.
  std::shared_ptr<KyrnFloatParameter> aperture = std::make_shared<KyrnFloatParameter>(5.6F);
  /// In millimetres, 1 to 300: larger is shallower.
  std::shared_ptr<KyrnFloatParameter> focalLength = std::make_shared<KyrnFloatParameter>(50.0F);
  /// How wide the blur may grow, `Small` to `VeryLarge`; larger costs more.
  std::shared_ptr<KyrnKernelSizeParameter> kernelSize = std::make_shared<KyrnKernelSizeParameter>(KernelSize::Medium);

 protected:
  void CollectParameters(Parameters& list) override;
};

class KyrnDepthOfFieldRenderer final : public KyrnPostProcessEffectRendererOf<KyrnDepthOfField> {
 public:
  enum class Pass {
    CoCCalculation = 0,
    CoCTemporalFilter = 1,
    DownsampleAndPrefilter = 2,
    BokehSmallKernel = 3,
    BokehMediumKernel = 4,
    BokehLargeKernel = 5,
    BokehVeryLargeKernel = 6,
    PostFilter = 7,
    Combine = 8,
    DebugOverlay = 9,
  };

  static constexpr float k_FilmHeight = 0.024F;  ///< Metres.

  Vell::DepthTextureMode GetCameraFlags() const override { return Vell::DepthTextureMode::Depth; }
  void Render(KyrnPostProcessRenderContext& context) override;
};

}  // namespace Halcyra
