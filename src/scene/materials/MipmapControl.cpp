/*
 * Writes one mip bias to each texture in a list, skipping empty entries; the value sits on the
 * texture itself, so whatever else draws with it is affected too.
 */
#include "scene/materials/MipmapControl.h"

#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void MipmapControl::SetBias(float bias) const {
  for (const Ref<Texture>& texture : textures) {
    if (texture) texture->SetMipBias(bias);
  }
}

void MipmapControl::Describe(TypeBuilder<MipmapControl>& type) {
  type.Field("mipMapBias", &MipmapControl::mipMapBias).Field("textures", &MipmapControl::textures);
}

}  // namespace Halcyra
