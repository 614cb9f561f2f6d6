/*
 * Copies meshes and tells from a texture's format whether it can hold alpha.
 */
#include "core/extensions/GraphicsExtensions.h"

#include <algorithm>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture2D.h"

namespace Halcyra {

using namespace Vell;

Ref<Mesh> MeshExtensions::Duplicate(const Mesh& origin) {
  Ref<Mesh> copy = Mesh::New();
  copy->CopyFrom(origin);
  // A mesh named "Rock" gives "Rock (Clone)", and copying that copy adds the suffix again.
  copy->SetName(origin.Name() + " (Clone)");
  return copy;
}

bool Texture2DExtensions::HasAlpha(const Texture2D& texture) {
  using enum TextureFormat;
  // Only the format is looked at, not the pixels, so a fully opaque RGBA32 texture still counts. A
  // format absent from this list reads as having no alpha.
  constexpr TextureFormat withAlpha[] = {Alpha8,      ARGB4444,    RGBA32,     ARGB32,     DXT5,     RGBA4444,
                                         BGRA32,      RGBAHalf,    RGBAFloat,  BC6H,       BC7,      DXT5Repacked,
                                         PVRTC_RGBA2, PVRTC_RGBA4, ETC2_RGBA1, ETC2_RGBA8, ASTC_4x4, ASTC_5x5,
                                         ASTC_6x6,    ASTC_8x8,    ASTC_10x10, ASTC_12x12};
  return std::ranges::find(withAlpha, texture.Format()) != std::end(withAlpha);
}

}  // namespace Halcyra
