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

enum class BloomBlendMode { Screen, Add };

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
  void DoWave(float endValue, float duration) { Tween(&PostEffects::waveStrength, endValue, duration); }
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

  EffectPass downSamplePass{"Game/PostEffect/DownSample"};
  EffectPass brightPass{"Game/PostEffect/BrightPass"};
  EffectPass blurPass{"Game/PostEffect/BlurPass"};
  EffectPass combinePass{"Game/PostEffect/CombinePass"};
  EffectPass wavePass{"Game/PostEffect/WavePass"};
  EffectPass motionBlurPass{"Game/PostEffect/MotionBlurPass"};

  bool enableBloom = false;
  BloomBlendMode bloomBlendMode = BloomBlendMode::Add;
  float bloomIntensity = 0.5F;
  float bloomThreshold = 0.5F;
  Vell::Color bloomThresholdColor{1, 1, 1, 1};  ///< Weights the threshold channel by channel.
  float bloomBlurSpread = 2.5F;
  bool enableColorCurve = false;
  Vell::AnimationCurve redChannelCurve = Vell::AnimationCurve::Linear(0, 0, 1, 1);
  Vell::AnimationCurve greenChannelCurve = redChannelCurve;
  Vell::AnimationCurve blueChannelCurve = redChannelCurve;
  bool enableSaturation = false;
  float saturation = 1;
  bool enableVignette = false;
  float vignetteIntensity = 0.375F;
  bool enableBlur = false;
  float blurSpread = 2.5F;
  float waveStrength = 0.02F;
  bool enableMotionBlur = false;
  float motionBlurDist = 0.3F;
  float motionBlurStrength = 3.5F;

  Vell::Ref<Vell::Camera> childCamera;
  std::optional<WorkTexture> displayTexture;  ///< The child camera's target.
  Vell::Owned<Vell::Texture2D> curveTex;
  bool rebuildResource = true;
};

}  // namespace Halcyra
