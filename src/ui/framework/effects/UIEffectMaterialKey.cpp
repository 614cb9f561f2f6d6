/*
 * Turns a set of effect settings into a table key and into a material. Equality and hash serve the
 * hashed tables that share materials, while CreateMaterial builds the material itself. IsEmpty
 * looks only at the four settings that switch an effect on, and CreateMaterial asks it first, so
 * that no material is made for a graphic without effects. After that each effect adds its own
 * shader keyword and values independently of the others.
 */
#include "ui/framework/effects/UIEffectMaterialKey.h"

#include <bit>

#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The bits of a float, with both zeros alike.
uint32_t HashOf(float value) { return value == 0 ? 0 : std::bit_cast<uint32_t>(value); }

// The shifts keep equal channels from cancelling out: for r = g = 1 a plain xor would give 0,
// while the shifted one gives 0xC1800000.
uint32_t HashOf(const Color& color) {
  return HashOf(color.r) ^ (HashOf(color.g) << 2) ^ (HashOf(color.b) >> 2) ^ (HashOf(color.a) >> 1);
}

// Shifting y alone makes the order count, so (1, 2) and (2, 1) hash differently.
uint32_t HashOf(Vector2 vector) { return HashOf(vector.x) ^ (HashOf(vector.y) << 2); }

// Multiplying first makes the result depend on the order of the fields: folding 1 then 0 into 0
// gives 397, folding 0 then 1 gives 1. Overflow wraps, as unsigned arithmetic does.
uint32_t Fold(uint32_t hash, uint32_t field) { return (hash * 397U) ^ field; }

}  // namespace

// Settings that only refine an effect are left out: an overlay speed of 2 without an overlay
// texture is still empty.
bool UIEffectMaterialKey::IsEmpty() const {
  return BlurDistance == 0 && !OverlayTexture && !EnableInnerBevel && GrayScale == 0;
}

// Settings of an effect that is switched off still count: two keys that differ clearly in
// HighlightColor are unequal even with the bevel off.
bool UIEffectMaterialKey::operator==(const UIEffectMaterialKey& other) const {
  return BlurDistance == other.BlurDistance && OverlaySpeed == other.OverlaySpeed &&
         OverlayTexture == other.OverlayTexture && OverlayColorMode == other.OverlayColorMode &&
         HighlightColorMode == other.HighlightColorMode && ShadowColorMode == other.ShadowColorMode &&
         EnableInnerBevel == other.EnableInnerBevel && GrayScale == other.GrayScale &&
         Color::Approximately(HighlightColor, other.HighlightColor) &&
         Color::Approximately(ShadowColor, other.ShadowColor) &&
         Vector2::Approximately(HighlightOffset, other.HighlightOffset);
}

uint32_t UIEffectMaterialKey::Hash() const {
  uint32_t hash = HashOf(BlurDistance);
  // A nil texture skips this step, so its id is not asked for.
  if (OverlayTexture) hash = Fold(hash, static_cast<uint32_t>(OverlayTexture.Id()));
  hash = Fold(hash, static_cast<uint32_t>(OverlayColorMode));
  hash = Fold(hash, HashOf(OverlaySpeed));
  hash = Fold(hash, EnableInnerBevel ? 1U : 0U);
  hash = Fold(hash, HashOf(HighlightColor));
  hash = Fold(hash, static_cast<uint32_t>(HighlightColorMode));
  hash = Fold(hash, HashOf(ShadowColor));
  hash = Fold(hash, static_cast<uint32_t>(ShadowColorMode));
  hash = Fold(hash, HashOf(HighlightOffset));
  return Fold(hash, GrayScale);
}

Ref<Material> UIEffectMaterialKey::CreateMaterial() const {
  if (IsEmpty()) return {};
  const Ref<Shader> shader = Shader::Find("UI/Effect");
  if (!shader) {
    Log::Error("Can not found shader: 'UI/Effect'");
    return {};
  }
  Ref<Material> material = Material::New(shader);
  if (BlurDistance > 0) {
    material->EnableKeyword("UIEFFECT_BLUR");
    material->SetFloat("_BlurDistance", BlurDistance);
  }
  if (OverlayTexture) {
    // Just one of the two overlay keywords is set; a still overlay gets no speed value. The
    // texture and its colour mode are needed either way.
    if (OverlaySpeed > 0) {
      material->EnableKeyword("UIEFFECT_OVERLAY_ANIMATION");
      material->SetFloat("_OverlaySpeed", OverlaySpeed);
    } else {
      material->EnableKeyword("UIEFFECT_OVERLAY");
    }
    material->SetTexture("_OverlayTex", OverlayTexture);
    material->SetInt("_OverlayColorMode", static_cast<int>(OverlayColorMode));
  }
  if (EnableInnerBevel) {
    material->EnableKeyword("UIEFFECT_INNER_BEVEL");
    material->SetColor("_HighlightColor", HighlightColor);
    material->SetInt("_HighlightColorMode", static_cast<int>(HighlightColorMode));
    material->SetColor("_ShadowColor", ShadowColor);
    material->SetInt("_ShadowColorMode", static_cast<int>(ShadowColorMode));
    // The offset fills the first two of the vector's four components; the others stay 0.
    material->SetVector("_HighlightOffset", {HighlightOffset.x, HighlightOffset.y, 0, 0});
  }
  // Full grey has a keyword of its own and needs no blend value; 0 sets neither keyword.
  if (GrayScale == 255) {
    material->EnableKeyword("UIEFFECT_GRAYSCALE");
  } else if (GrayScale > 0) {
    material->EnableKeyword("UIEFFECT_GRAYSCALE_LERP");
    // The value runs against GrayScale and is the share of colour kept: 51 gives 0.8, 204 gives
    // 0.2. Without the cast, integer division would turn every value below 255 into 0.
    material->SetFloat("_GrayLerp", 1 - static_cast<float>(GrayScale) / 255);
  }
  return material;
}

void UIEffectMaterialKey::Describe(TypeBuilder<UIEffectMaterialKey>& type) {
  type.PublicField("BlurDistance", &UIEffectMaterialKey::BlurDistance)
      .PublicField("OverlayTexture", &UIEffectMaterialKey::OverlayTexture)
      .PublicField("OverlayColorMode", &UIEffectMaterialKey::OverlayColorMode)
      .PublicField("OverlaySpeed", &UIEffectMaterialKey::OverlaySpeed)
      .PublicField("EnableInnerBevel", &UIEffectMaterialKey::EnableInnerBevel)
      .PublicField("HighlightColor", &UIEffectMaterialKey::HighlightColor)
      .PublicField("HighlightColorMode", &UIEffectMaterialKey::HighlightColorMode)
      .PublicField("ShadowColor", &UIEffectMaterialKey::ShadowColor)
      .PublicField("ShadowColorMode", &UIEffectMaterialKey::ShadowColorMode)
      .PublicField("HighlightOffset", &UIEffectMaterialKey::HighlightOffset)
      .PublicField("GrayScale", &UIEffectMaterialKey::GrayScale)
      .Property("IsEmpty", &UIEffectMaterialKey::IsEmpty)
      .Method("CreateMaterial", &UIEffectMaterialKey::CreateMaterial);
}

}  // namespace Halcyra
