#pragma once

#include <optional>

#include "engine/base/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "scene/effects/EffectPass.h"
#include "scene/effects/WorkTexture.h"

namespace Vell {
class Camera;
class Texture2D;
}  // namespace Vell

namespace Halcyra {

/// How bloom joins the picture: `Screen` never passes white, `Add` may.
enum class BloomBlendMode {
  Screen,  ///< Lightens towards white without passing it.
  Add,     ///< Adds the glow, which may pass white.
};

/// The scene camera's image effects: bloom, colour curves, saturation and a vignette in one pass, then a blur with
/// waves. Motion blur, while it is on, shows instead of all the others. An effect whose shader is missing is passed
/// over. With a camera in a child named "Camera", only what that camera sees blooms.
class PostEffects final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<PostEffects>& type);

  // The component is enabled while any of these six is on.
  bool EnableBloom() const { return enableBloom; }
  void SetEnableBloom(bool value) { Switch(enableBloom, value); }
  bool EnableColorCurve() const { return enableColorCurve; }
  void SetEnableColorCurve(bool value) { Switch(enableColorCurve, value); }
  bool EnableSaturation() const { return enableSaturation; }
  void SetEnableSaturation(bool value) { Switch(enableSaturation, value); }
  bool EnableVignette() const { return enableVignette; }
  void SetEnableVignette(bool value) { Switch(enableVignette, value); }
  bool EnableBlur() const { return enableBlur; }
  void SetEnableBlur(bool value) { Switch(enableBlur, value); }
  bool EnableMotionBlur() const { return enableMotionBlur; }
  void SetEnableMotionBlur(bool value) { Switch(enableMotionBlur, value); }

  float BlurSpread() const { return blurSpread; }
  void SetBlurSpread(float value) { blurSpread = value; }
  float WaveStrength() const { return waveStrength; }
  void SetWaveStrength(float value) { waveStrength = value; }
  void SetMotionBlurDist(float value) { motionBlurDist = value; }
  void SetMotionBlurStrength(float value) { motionBlurStrength = value; }

  /// Each tweens its value over that many seconds, beside any earlier tween of it.
  void DoBlurSpread(float endValue, float duration) { Tween(&PostEffects::blurSpread, endValue, duration); }
  /// Tweens `waveStrength` to the end value over that many seconds.
  void DoWave(float endValue, float duration) { Tween(&PostEffects::waveStrength, endValue, duration); }
  /// Tweens `motionBlurStrength` to the end value over that many seconds.
  void DoMotionBlurStrength(float endValue, float duration) {
    Tween(&PostEffects::motionBlurStrength, endValue, duration);
  }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRenderImage(Vell::RenderTexture& source, Vell::RenderTexture* destination) override;

  void Switch(bool& flag, bool value);
  bool AnyEffectIsOn() const;
  void Tween(float PostEffects::*value, float endValue, float duration);
  /// The warning about the first shader that bloom needs and lacks, or null.
  const char* MissingBloomShader() const;
  void SetUpCombine();
  void FillCurveTexture();
  Vell::Ref<Vell::Texture> BloomSource(Vell::RenderTexture& frame);
  void DrawBloom(Vell::RenderTexture& frame, const WorkTexture& bloom);
  void Combine(Vell::RenderTexture& frame, const Vell::Ref<Vell::RenderTexture>& destination);
  void BlurWithWaves(Vell::RenderTexture& source, Vell::RenderTexture* destination);
  void BlurMotion(Vell::RenderTexture& frame, Vell::RenderTexture* destination);

  EffectPass downSamplePass{"Game/PostEffect/DownSample"};  ///< Shrinks the picture for bloom.
  EffectPass brightPass{"Game/PostEffect/BrightPass"};      ///< Keeps what is brighter than the threshold.
  EffectPass blurPass{"Game/PostEffect/BlurPass"};          ///< Blurs bloom and the picture.
  EffectPass combinePass{"Game/PostEffect/CombinePass"};    ///< Adds bloom and applies curves, saturation and vignette.
  EffectPass wavePass{"Game/PostEffect/WavePass"};          ///< The blur's second half, with waves.
  EffectPass motionBlurPass{"Game/PostEffect/MotionBlurPass"};  ///< Streaks the picture towards its middle.

  bool enableBloom = false;                             ///< Adds a glow around what is brighter than `bloomThreshold`.
  BloomBlendMode bloomBlendMode = BloomBlendMode::Add;  ///< How the glow joins the picture.
  float bloomIntensity = 0.5F;                          ///< How bright the glow is added; 0 adds none.
  float bloomThreshold = 0.5F;                          ///< Brightness, 0 to 1, above which things glow.
  Vell::Color bloomThresholdColor{1, 1, 1, 1};          ///< Weights the threshold channel by channel.
  float bloomBlurSpread = 2.5F;   ///< How far the glow spreads, in pixels of the quarter-size picture.
  bool enableColorCurve = false;  ///< Remaps each channel through its curve.
  Vell::AnimationCurve redChannelCurve = Vell::AnimationCurve::Linear(0, 0, 1, 1);  ///< Red out over red in, 0 to 1.
  Vell::AnimationCurve greenChannelCurve = redChannelCurve;                         ///< Green out over green in.
  Vell::AnimationCurve blueChannelCurve = redChannelCurve;                          ///< Blue out over blue in.
  bool enableSaturation = false;                                                    ///< Applies `saturation`.
  float saturation = 1;              ///< 0 grey, 1 unchanged, above 1 more vivid.
  bool enableVignette = false;       ///< Darkens the picture towards its corners.
  float vignetteIntensity = 0.375F;  ///< How dark the corners get; 0 not at all.
  bool enableBlur = false;           ///< Blurs the whole picture, swaying it by `waveStrength`.
  float blurSpread = 2.5F;           ///< Width of the blur in pixels; `DoBlurSpread` tweens it.
  float waveStrength = 0.02F;        ///< Sway of the blur's waves, in texture coordinates; 0 blurs without waves.
  bool enableMotionBlur = false;     ///< Streaks the picture towards its middle, in place of every other effect.
  float motionBlurDist = 0.3F;       ///< Length of the streaks, as a share of the way to the middle.
  float motionBlurStrength = 3.5F;   ///< How fast the streaks grow away from the middle.

  Vell::Ref<Vell::Camera> childCamera;
  std::optional<WorkTexture> displayTexture;  ///< The child camera's target.
  Vell::Owned<Vell::Texture2D> curveTex;
  bool rebuildResource = true;
};

}  // namespace Halcyra
