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
enum class ColorModeEnum {
  Blend,     ///< Laid over it by its alpha.
  Additive,  ///< Added to it, which only brightens.
  Screen,    ///< Screened with it, a softer brightening than adding.
};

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

  float BlurDistance = 0;                                 ///< Texels; 0 blurs nothing.
  Vell::Ref<Vell::Texture> OverlayTexture;                ///< The texture laid over the graphic; nil overlays nothing.
  ColorModeEnum OverlayColorMode = ColorModeEnum::Blend;  ///< How the overlay texture's colour meets the graphic's.
  float OverlaySpeed = 0;                                 ///< Overlay widths a second; not above 0 keeps it still.
  bool EnableInnerBevel = false;                          ///< Whether the inner bevel's highlight and shadow are drawn.
  Vell::Color HighlightColor;                             ///< The colour of the bevel's lit edge.
  ColorModeEnum HighlightColorMode = ColorModeEnum::Blend;  ///< How the highlight meets the graphic's colour.
  Vell::Color ShadowColor;                                  ///< The colour of the bevel's dark edge.
  ColorModeEnum ShadowColorMode = ColorModeEnum::Blend;     ///< How the shadow meets the graphic's colour.
  Vell::Vector2 HighlightOffset;                            ///< In texture coordinates.
  uint8_t GrayScale = 0;                                    ///< 0 keeps the colours, 255 is wholly grey.
};

/// Lets a key serve as the key of a hashed table.
struct UIEffectMaterialKeyHash {
  size_t operator()(const UIEffectMaterialKey& key) const { return key.Hash(); }
};

}  // namespace Halcyra
