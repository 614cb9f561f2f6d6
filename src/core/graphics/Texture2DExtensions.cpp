/*
 * Answers from a fixed list of formats whether a texture has alpha; the texture overload asks only
 * for its format and reads no pixels.
 */
#include "core/graphics/Texture2DExtensions.h"

#include <algorithm>

#include "engine/graphics/Texture2D.h"

namespace Halcyra::Texture2DExtensions {

bool HasAlpha(Vell::TextureFormat format) {
  using enum Vell::TextureFormat;
  // A format that is not listed counts as having no alpha, so a new one with alpha must be added
  // here.
  constexpr std::array withAlpha{Alpha8,      ARGB4444,    RGBA32,     ARGB32,     DXT5,     RGBA4444,
                                 BGRA32,      RGBAHalf,    RGBAFloat,  BC6H,       BC7,      DXT5Repacked,
                                 PVRTC_RGBA2, PVRTC_RGBA4, ETC2_RGBA1, ETC2_RGBA8, ASTC_4x4, ASTC_5x5,
                                 ASTC_6x6,    ASTC_8x8,    ASTC_10x10, ASTC_12x12};
  return std::ranges::find(withAlpha, format) != withAlpha.end();
}

bool HasAlpha(const Vell::Texture2D& texture) { return HasAlpha(texture.Format()); }

}  // namespace Halcyra::Texture2DExtensions
