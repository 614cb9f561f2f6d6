/*
 * Runs the camera's image effects as chains of full-screen passes between pooled textures. Six
 * flags decide which chain a frame takes; the setters change them through one switch, which also
 * enables or disables the component and marks the combine material as outdated. The next combine
 * then renews the shader keywords and the curve texture, while plain numbers such as intensities
 * are sent with each draw. Bloom is worked out at quarter size and handed to the combine pass as a
 * texture.
 */
#include "scene/effects/PostEffects.h"

#include "engine/base/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int curveSamples = 256;
constexpr int curveRows = 4;

struct PropertyIds {
  PropertyId threshholdID = "_Threshhold";
  PropertyId waveStrengthID = "_WaveStrength";
  PropertyId bloomTexID = "_BloomTex";
  PropertyId bloomIntensityID = "_BloomIntensity";
  PropertyId saturationID = "_Saturation";
  PropertyId curveTexID = "_CurveTex";
  PropertyId vignetteIntensityID = "_VignetteIntensity";
  PropertyId motionBlurDistID = "_fSampleDist";
  PropertyId motionBlurStrengthID = "_fSampleStrength";
};

// The static is built at the first call, so the ids are looked up once, and not during the
// program's static initialisation.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

}  // namespace

// Without such a child `childCamera` stays null, and `BloomSource` then gives the whole frame.
void PostEffects::OnCreate() {
  if (const Transform* child = GetTransform().Find("Camera")) childCamera = child->GetComponentInChildren<Camera>(true);
}

// A missing texture format or combine shader turns the whole component off, even if only a blur is
// wanted. A missing bloom shader clears just `enableBloom`. That has to come before the last line,
// which counts the flags still set: with bloom alone on and its shader missing, the component ends
// up disabled.
void PostEffects::OnEnable() {
  // Every effect draws the frame into a texture of the default format.
  if (!GraphicsDevice::Supports(RenderTextureFormat::ARGB32)) {
    Log::Warning("The system does not support image effects.");
    SetEnabled(false);
    return;
  }
  if (!combinePass.IsUsable()) {
    Log::Warning("The system does not support the combine pass shader.");
    SetEnabled(false);
    return;
  }
  if (const char* missing = enableBloom ? MissingBloomShader() : nullptr) {
    Log::Warning(missing);
    enableBloom = false;
  }
  rebuildResource = true;
  SetEnabled(AnyEffectIsOn());
}

void PostEffects::OnDisable() {
  // The camera must let go of the texture first: once released to the pool it may be lent to
  // someone else, and the camera would draw into it.
  if (displayTexture && childCamera) childCamera->SetTargetTexture(nullptr);
  displayTexture.reset();
}

// Picks exactly one route per frame. The order matters, because motion blur wins over the rest,
// and the case of both combining and blurring must be tested before either alone.
void PostEffects::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
  const bool blooms = enableBloom && !MissingBloomShader();
  // Bloom counts only with all its shaders. With bloom as the sole flag and one of them missing,
  // this is false and the frame takes the plain copy below.
  const bool combines = (blooms || enableColorCurve || enableSaturation || enableVignette) && combinePass.IsUsable();
  const bool blurs = enableBlur && blurPass.IsUsable() && wavePass.IsUsable();

  if (enableMotionBlur && motionBlurPass.IsUsable()) {
    BlurMotion(source, destination);
  } else if (combines && blurs) {
    // The blur reads neighbouring pixels of the finished combination, so that has to be complete
    // in a texture of its own first.
    const WorkTexture combined(source.Width(), source.Height());
    Combine(source, combined);
    BlurWithWaves(*combined, destination);
  } else if (combines) {
    Combine(source, destination);
  } else if (blurs) {
    BlurWithWaves(source, destination);
  } else {
    // The destination still needs the picture when no effect can run.
    Graphics::Blit(source, destination);
  }
}

void PostEffects::Switch(bool& flag, bool value) {
  // `std::exchange` stores the new value and returns the old one, so setting a flag to what it
  // already is costs no rebuild and leaves the enabled state alone.
  if (std::exchange(flag, value) == value) return;
  rebuildResource = true;
  SetEnabled(AnyEffectIsOn());
}

bool PostEffects::AnyEffectIsOn() const {
  return enableBloom || enableColorCurve || enableSaturation || enableVignette || enableBlur || enableMotionBlur;
}

// Writes the member directly and not through a setter. That is enough for the three values tweened
// here, since the blur passes send them to their materials on each draw and they need no rebuild.
void PostEffects::Tween(float PostEffects::*value, float endValue, float duration) {
  Tweens::Property(
      *this, value, [value](PostEffects& self, float now) { self.*value = now; }, endValue, duration);
}

// Tests the shaders in the order bloom uses them and reports the first one lacking. The blur
// shader is shared with the whole-picture blur, so its absence stops both.
const char* PostEffects::MissingBloomShader() const {
  if (!downSamplePass.IsUsable()) return "The system does not support the down sample shader, turn off the bloom.";
  if (!brightPass.IsUsable()) return "The system does not support the bright pass shader, turn off the bloom.";
  return blurPass.IsUsable() ? nullptr : "The system does not support the blur pass shader, turn off the bloom.";
}

// Brings the combine material's keywords in line with the flags. They stay on the material between
// frames, so this runs only after `rebuildResource` was set. At most one of the two bloom keywords
// is on, and neither when bloom is off or lacks a shader.
void PostEffects::SetUpCombine() {
  Material& material = *combinePass.GetMaterial();
  const bool blooms = enableBloom && !MissingBloomShader();
  material.SetKeyword("_BLOOM_SCREEN", blooms && bloomBlendMode == BloomBlendMode::Screen);
  material.SetKeyword("_BLOOM_ADD", blooms && bloomBlendMode == BloomBlendMode::Add);
  material.SetKeyword("_COLOR_CURVE", enableColorCurve);
  material.SetKeyword("_SATURATION", enableSaturation);
  material.SetKeyword("_VIGNETTE_INTENSITY", enableVignette);
  if (enableColorCurve) FillCurveTexture();
}

// Bakes the three curves into a lookup texture, with red in row 0, green in row 1 and blue in row
// 2. Column x holds the curve at x / 256, so column 128 holds its value at 0.5 and the last column
// its value at about 0.996. The texture is made once and refilled on later rebuilds.
void PostEffects::FillCurveTexture() {
  if (!curveTex) {
    curveTex = Texture2D::New(curveSamples, curveRows, TextureFormat::ARGB32);
    curveTex->SetWrap(TextureWrap::Clamp);
    curveTex->SetHideFlags(HideFlags::DontSave | HideFlags::DontUnload);
  }
  int row = 0;
  for (const AnimationCurve* curve : {&redChannelCurve, &greenChannelCurve, &blueChannelCurve}) {
    for (int x = 0; x < curveSamples; ++x) {
      // A curve may overshoot between its keys; the clamp keeps the stored value within 0 to 1.
      const float value = Math::Clamp01(curve->Evaluate(static_cast<float>(x) / curveSamples));
      curveTex->SetPixel(x, row, {value, value, value, 1});
    }
    ++row;
  }
  curveTex->Apply();
}

// Gives the picture that bloom starts from. The child camera's target takes the size of the frame
// that first needs it and is kept across frames until `OnDisable` gives it back.
Ref<Texture> PostEffects::BloomSource(RenderTexture& frame) {
  if (!childCamera) return frame;
  if (!displayTexture) {
    constexpr int depthBits = 16;
    childCamera->SetTargetTexture(displayTexture.emplace(frame.Width(), frame.Height(), depthBits));
  }
  Ref<Texture> picture = *displayTexture;  // A callback of that camera may disable this component.
  childCamera->RenderWithShader(combinePass.GetMaterial()->GetShader(), "");
  return picture;
}

// Leaves the blurred glow in `bloom`. A frame of 1920 x 1080 is reduced to 960 x 540 and then to
// 480 x 270, where the bright parts are picked out and blurred. `quarter` serves twice: once the
// bright pass has read the reduced picture from it, the vertical blur overwrites it.
void PostEffects::DrawBloom(RenderTexture& frame, const WorkTexture& bloom) {
  const WorkTexture half(frame.Width() / 2, frame.Height() / 2);
  const WorkTexture quarter(bloom->Width(), bloom->Height());
  Graphics::Blit(BloomSource(frame), half);
  downSamplePass.Run(half, quarter);
  // The colour scales the threshold for each channel: 0.5 with a red of 1 and a blue of 0.5 gives
  // 0.5 for red and 0.25 for blue.
  brightPass.GetMaterial()->SetColor(Ids().threshholdID, bloomThresholdColor * bloomThreshold);
  brightPass.Run(quarter, bloom);
  blurPass.RunVertically(bloom, quarter, bloomBlurSpread);
  // The aspect is taken from the frame, as the integer divisions by 4 may have changed the ratio
  // of the small textures slightly.
  blurPass.RunHorizontally(quarter, bloom, bloomBlurSpread, AspectOf(frame));
}

void PostEffects::Combine(RenderTexture& frame, const Ref<RenderTexture>& destination) {
  // Reading and clearing the mark in one step makes the rebuild run once per change, and before
  // the pass that depends on its keywords.
  if (std::exchange(rebuildResource, false)) SetUpCombine();
  Material& material = *combinePass.GetMaterial();
  // Declared outside the branch so that the pooled texture stays borrowed until the final pass has
  // sampled it. Inside, it would go back to the pool before that.
  std::optional<WorkTexture> bloom;
  if (enableBloom && !MissingBloomShader()) {
    DrawBloom(frame, bloom.emplace(frame.Width() / 4, frame.Height() / 4));
    material.SetTexture(Ids().bloomTexID, *bloom);
    material.SetFloat(Ids().bloomIntensityID, bloomIntensity);
  }
  // These are sent each time, so a changed number shows in the next frame without a rebuild.
  material.SetFloat(Ids().saturationID, saturation);
  material.SetTexture(Ids().curveTexID, curveTex);
  material.SetFloat(Ids().vignetteIntensityID, vignetteIntensity);
  combinePass.Run(frame, destination);
}

// Splits the blur into two passes: the vertical half uses the ordinary blur shader, and the
// horizontal half uses the wave shader, which adds the sway while it writes to the destination.
// `blurred` holds the half-done picture and returns to the pool at the end.
void PostEffects::BlurWithWaves(RenderTexture& source, RenderTexture* destination) {
  const WorkTexture blurred(source.Width(), source.Height());
  blurPass.RunVertically(source, blurred, blurSpread);
  wavePass.GetMaterial()->SetVector(Ids().waveStrengthID, {waveStrength, waveStrength, 0, 0});
  wavePass.RunHorizontally(blurred, destination, blurSpread, AspectOf(source));
}

void PostEffects::BlurMotion(RenderTexture& frame, RenderTexture* destination) {
  motionBlurPass.GetMaterial()->SetFloat(Ids().motionBlurDistID, motionBlurDist);
  motionBlurPass.GetMaterial()->SetFloat(Ids().motionBlurStrengthID, motionBlurStrength);
  motionBlurPass.Run(frame, destination);
}

// The lower-case names reach the members directly, while the six `Enable` properties go through
// the setters and so through `Switch`. Only the latter renew the keywords and the enabled state at
// once. The other four properties bind to plain values that need neither.
void PostEffects::Describe(TypeBuilder<PostEffects>& type) {
  type.Field("downSampleShader", &PostEffects::downSamplePass)
      .Field("brightPassShader", &PostEffects::brightPass)
      .Field("blurPassShader", &PostEffects::blurPass)
      .Field("combinePassShader", &PostEffects::combinePass)
      .Field("wavePassShader", &PostEffects::wavePass)
      .Field("motionBlurPassShader", &PostEffects::motionBlurPass)
      .Field("enableBloom", &PostEffects::enableBloom)
      .Field("bloomBlendMode", &PostEffects::bloomBlendMode)
      .Field("bloomIntensity", &PostEffects::bloomIntensity)
      .Field("bloomThreshold", &PostEffects::bloomThreshold)
      .Field("bloomThresholdColor", &PostEffects::bloomThresholdColor)
      .Field("bloomBlurSpread", &PostEffects::bloomBlurSpread)
      .Field("enableColorCurve", &PostEffects::enableColorCurve)
      .Field("redChannelCurve", &PostEffects::redChannelCurve)
      .Field("greenChannelCurve", &PostEffects::greenChannelCurve)
      .Field("blueChannelCurve", &PostEffects::blueChannelCurve)
      .Field("enableSaturation", &PostEffects::enableSaturation)
      .Field("saturation", &PostEffects::saturation)
      .Field("enableVignette", &PostEffects::enableVignette)
      .Field("vignetteIntensity", &PostEffects::vignetteIntensity)
      .Field("enableBlur", &PostEffects::enableBlur)
      .Field("blurSpread", &PostEffects::blurSpread)
      .Field("waveStrength", &PostEffects::waveStrength)
      .Field("enableMotionBlur", &PostEffects::enableMotionBlur)
      .Field("motionBlurDist", &PostEffects::motionBlurDist)
      .Field("motionBlurStrength", &PostEffects::motionBlurStrength)
      .Property("EnableBloom", &PostEffects::EnableBloom, &PostEffects::SetEnableBloom)
      .Property("EnableColorCurve", &PostEffects::EnableColorCurve, &PostEffects::SetEnableColorCurve)
      .Property("EnableSaturation", &PostEffects::EnableSaturation, &PostEffects::SetEnableSaturation)
      .Property("EnableVignette", &PostEffects::EnableVignette, &PostEffects::SetEnableVignette)
      .Property("EnableBlur", &PostEffects::EnableBlur, &PostEffects::SetEnableBlur)
      .Property("EnableMotionBlur", &PostEffects::EnableMotionBlur, &PostEffects::SetEnableMotionBlur)
      .Property("BlurSpread", &PostEffects::blurSpread)
      .Property("WaveStrength", &PostEffects::waveStrength)
      .Property("MotionBlurDist", &PostEffects::motionBlurDist)
      .Property("MotionBlurStrength", &PostEffects::motionBlurStrength)
      .Method("DoBlurSpread", &PostEffects::DoBlurSpread)
      .Method("DoWave", &PostEffects::DoWave)
      .Method("DoMotionBlurStrength", &PostEffects::DoMotionBlurStrength);
}

}  // namespace Halcyra
