/*
 * Paints the skybox from a colour gradient, with an optional sun, moon and starry space on top.
 * Gradients are baked into textures one pixel wide, and only when marked dirty, so a change of
 * keys costs little until the next update. A blend keeps its target in a second ramp: starting
 * fills it, updating moves the factor, and stopping hands its keys to the main ramp. Each update
 * installs the material as the scene's skybox and refreshes its values.
 */
#include "environment/sky/Sky.h"

#include "engine/base/Log.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderSettings.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The two keywords of a part of the sky.
struct Switch {
  /// Sets them by the part's strength, and answers whether it shows.
  bool Set(Material& material, float strength) const {
    const bool shows = strength >= Math::Epsilon;
    // Both keywords are written each time, so exactly one of the pair is on.
    material.SetKeyword(on, shows);
    material.SetKeyword(off, !shows);
    return shows;
  }

  PropertyId on;
  PropertyId off;
};

// `UpdateMaterial` holds these in a static, so they are made once, on its first call.
struct Ids {
  Switch sun{"SUN_ON", "SUN_OFF"};
  Switch moon{"MOON_ON", "MOON_OFF"};
  Switch space{"SPACE_ON", "SPACE_OFF"};
  PropertyId blendOn = "BLEND_ON";
  PropertyId stretch = "_Stretch";
  PropertyId exposure = "_Exposure";
  PropertyId sunColor = "_SunColor";
  PropertyId sunOffset = "_SunOffset";
  PropertyId moonTex = "_MoonTex";
  PropertyId moonDirSize = "_MoonDirSize";
  PropertyId moonAlpha = "_MoonAlpha";
  PropertyId spaceTex = "_SpaceTex";
  PropertyId spaceTrans = "_SpaceTrans";
  PropertyId spaceAlpha = "_SpaceAlpha";
  PropertyId blendTex = "_BlendTex";
  PropertyId blendFactor = "_BlendFactor";
};

}  // namespace

void Sky::Ramp::TakeKeys(const Gradient& other) {
  // Assigning the other gradient would bring its mode along, so the ramp's own is saved and put
  // back.
  const GradientMode mode = gradient.Mode();
  gradient = other;
  gradient.SetMode(mode);
  dirty = true;
}

Ref<Texture2D> Sky::Ramp::Baked(int rows) {
  if (!texture || texture->Height() != rows) {
    texture = Texture2D::New(1, rows, TextureFormat::RGB24);
    texture->SetHideFlags(HideFlags::DontSave);
    texture->SetWrap(TextureWrap::Clamp);
    // A new texture holds none of the gradient yet, so it must be baked even if the keys are
    // unchanged.
    dirty = true;
  }
  if (std::exchange(dirty, false)) {
    for (int row = 0; row < rows; ++row) {
      // Dividing by `rows - 1` puts both ends of the gradient on a row: with 256 rows, row 0 reads
      // it at 0 and row 255 at 1. It needs at least two rows.
      texture->SetPixel(0, row, gradient.Evaluate(static_cast<float>(row) / static_cast<float>(rows - 1)));
    }
    texture->Apply();
  }
  return texture;
}

void Sky::StartBlending(const Gradient* gradient) {
  if (!gradient) {
    Log::Warning("【渐变天空盒】Gradient为null");
    return;
  }
  // Starting again during a blend replaces the target and goes back to factor 0.
  blend.TakeKeys(*gradient);
  isBlending = true;
  _blendFactor = 0;
}

bool Sky::RequireBlending() const {
  if (!isBlending) Log::Warning("【渐变天空盒】没有在blending状态");
  return isBlending;
}

void Sky::UpdateBlending(float factor) {
  if (RequireBlending()) _blendFactor = factor;
}

void Sky::StopBlending() {
  if (!RequireBlending()) return;
  // The main ramp takes the target's keys whatever factor was reached.
  main.TakeKeys(blend.gradient);
  isBlending = false;
}

void Sky::OnUpdate() {
  if (!_material) {
    if (!SkyboxShader) {
      Log::Warning("【渐变天空盒】无法创建天空盒材质，天空盒已关闭");
      // Switching itself off keeps the warning from coming back every frame.
      SetEnabled(false);
      return;
    }
    _material = Material::New(SkyboxShader);
    _material->SetHideFlags(HideFlags::DontSave);
  }
  RenderSettings::Current().skybox = _material;
  UpdateMaterial(*_material);
}

void Sky::OnDisable() {
  _material.Reset();
  // Has both ramps baked again when next used, even with unchanged keys.
  main.dirty = blend.dirty = true;
}

void Sky::UpdateMaterial(Material& material) {
  static const Ids ids;
  const int rows = static_cast<int>(TextureSize);
  material.SetMainTexture(main.Baked(rows));
  material.SetFloat(ids.stretch, Stretch);
  material.SetFloat(ids.exposure, Exposure);

  // The sun has no alpha of its own, so its colour's brightness serves as strength: a black sun is
  // switched off.
  if (ids.sun.Set(material, SunColor.Grayscale())) {
    material.SetColor(ids.sunColor, SunColor);
    material.SetFloat(ids.sunOffset, SunOffset);
  }
  if (ids.moon.Set(material, MoonAlpha)) {
    const Vector3 direction = Quaternion::Euler(MoonRotX, MoonRotY, 0) * Vector3::Forward;
    material.SetTexture(ids.moonTex, MoonTex);
    // A larger moon gives a smaller fourth component: size 0 gives 8, 0.5 gives 4.25 and 1 gives
    // 0.5. The clamp keeps it from reaching 0.
    material.SetVector(ids.moonDirSize, Vector4(direction, 8 - 7.5F * Math::Clamp01(MoonSize)));
    material.SetFloat(ids.moonAlpha, MoonAlpha);
  }
  if (ids.space.Set(material, SpaceAlpha)) {
    material.SetTexture(ids.spaceTex, SpaceTex);
    material.SetMatrix(ids.spaceTrans, Matrix4x4::Rotate(Quaternion::Euler(SpaceRotX, SpaceRotY, SpaceRotZ)));
    material.SetFloat(ids.spaceAlpha, SpaceAlpha);
  }
  material.SetKeyword(ids.blendOn, isBlending);
  // The second ramp is baked only while a blend runs.
  if (isBlending) {
    material.SetTexture(ids.blendTex, blend.Baked(rows));
    material.SetFloat(ids.blendFactor, _blendFactor);
  }
}

void Sky::Describe(TypeBuilder<Sky>& type) {
  type.Field("SkyboxShader", &Sky::SkyboxShader)
      .Field("SkyGradient", &Sky::SkyGradient, &Sky::StoreGradient)
      .Field("TextureSize", &Sky::TextureSize)
      .Field("SunColor", &Sky::SunColor)
      .Field("SunOffset", &Sky::SunOffset)
      .Field("MoonTex", &Sky::MoonTex)
      .Field("MoonRotX", &Sky::MoonRotX)
      .Field("MoonRotY", &Sky::MoonRotY)
      .Field("MoonSize", &Sky::MoonSize)
      .Field("MoonAlpha", &Sky::MoonAlpha)
      .Field("SpaceTex", &Sky::SpaceTex)
      .Field("SpaceRotX", &Sky::SpaceRotX)
      .Field("SpaceRotY", &Sky::SpaceRotY)
      .Field("SpaceRotZ", &Sky::SpaceRotZ)
      .Field("SpaceAlpha", &Sky::SpaceAlpha)
      .Field("Stretch", &Sky::Stretch)
      .Field("Exposure", &Sky::Exposure);
}

}  // namespace Halcyra
