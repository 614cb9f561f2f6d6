#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Type.h"

namespace Vell {
class Material;
class Texture;
}  // namespace Vell

namespace Halcyra {

/// How the effect shader lays a colour or a texture over a graphic's own colour.
enum class ColorModeEnum { Blend, Additive, Screen };

/// The settings of every material effect of one graphic. Graphics with equal keys share one material.
struct UIEffectMaterialKey {
  static void Describe(Vell::TypeBuilder<UIEffectMaterialKey>& type);

  /// Blurs nothing, overlays nothing, bevels nothing and greys nothing.
  bool IsEmpty() const;
  /// Colours and the offset count as equal within a small distance; the rest must be exactly equal.
  bool operator==(const UIEffectMaterialKey& other) const;
  uint32_t Hash() const;

  /// A new material of "UI/Effect" with the keywords and values of the key; none for an empty key, and none with a
  /// logged error while that shader is missing.
  Vell::Ref<Vell::Material> CreateMaterial() const;

  float BlurDistance = 0;  ///< Texels; 0 blurs nothing.
  Vell::Ref<Vell::Texture> OverlayTexture;
  ColorModeEnum OverlayColorMode = ColorModeEnum::Blend;
  float OverlaySpeed = 0;  ///< Overlay widths a second; not above 0 keeps it still.
  bool EnableInnerBevel = false;
  Vell::Color HighlightColor;
  ColorModeEnum HighlightColorMode = ColorModeEnum::Blend;
  Vell::Color ShadowColor;
  ColorModeEnum ShadowColorMode = ColorModeEnum::Blend;
  Vell::Vector2 HighlightOffset;  ///< In texture coordinates.
  uint8_t GrayScale = 0;          ///< 0 keeps the colours, 255 is wholly grey.
};

/// Lets a key serve as the key of a hashed table.
struct UIEffectMaterialKeyHash {
  size_t operator()(const UIEffectMaterialKey& key) const { return key.Hash(); }
};

}  // namespace Halcyra
