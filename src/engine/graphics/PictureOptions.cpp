/*
 * Ties the option fields to their names for reflection, and settles which wrap mode a texture gets
 * on each axis.
 */
#include "engine/graphics/PictureOptions.h"

#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void SpriteOptions::Describe(TypeBuilder<SpriteOptions>& type) {
  type.Unnamed()
      .Field("region", &SpriteOptions::region)
      .Field("pivot", &SpriteOptions::pivot)
      .Field("border", &SpriteOptions::border)
      .Field("pixelsPerUnit", &SpriteOptions::pixelsPerUnit)
      .Field("outline", &SpriteOptions::outline)
      .Field("triangles", &SpriteOptions::triangles);
}

void PictureOptions::Describe(TypeBuilder<PictureOptions>& type) {
  type.Unnamed()
      .Field("format", &PictureOptions::format)
      .Field("mipmaps", &PictureOptions::mipmaps)
      .Field("wrap", &PictureOptions::wrap)
      .Field("wrapU", &PictureOptions::wrapU)
      .Field("wrapV", &PictureOptions::wrapV)
      .Field("filter", &PictureOptions::filter)
      .Field("anisotropy", &PictureOptions::anisotropy)
      .Field("readable", &PictureOptions::readable)
      .Field("cube", &PictureOptions::cube)
      .Field("sprites", &PictureOptions::sprites);
}

void PictureOptions::ApplyWrap(Texture& texture, TextureWrap fallback) const {
  // The axis's own option wins, then the one for both axes, then the fallback. With only `wrap`
  // and `wrapV` set, U takes `wrap` and V takes `wrapV`; the two axes never affect each other.
  texture.SetWrapU(wrapU.value_or(wrap.value_or(fallback)));
  texture.SetWrapV(wrapV.value_or(wrap.value_or(fallback)));
}

}  // namespace Vell
