/*
 * Makes the graphics enumerations, classes and importers known to the reflection system through
 * RegisterGraphics, with each counted enumeration taking its values from the positions of its
 * names.
 */
#include "engine/Register.h"

#include "engine/graphics/FormatNames.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsDevice.h"
#include "engine/graphics/Importers.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PictureOptions.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ScreenCapture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

/// Registers an enumeration that counts from 0, by the names of its values in order.
template <class Enum, size_t Count>
void RegisterCounted(const std::array<const char*, Count>& names) {
  // Pairs each name with its own index as the value: "Trilinear" stands third in the FilterMode
  // list and so becomes value 2.
  [&]<size_t... Index>(std::index_sequence<Index...>) {
    RegisterEnum<Enum>({{names[Index], static_cast<Enum>(Index)}...});
  }
  (std::make_index_sequence<Count>());
}

}  // namespace

void RegisterGraphics() {
  RegisterCounted<CubeFace>(std::array{"PositiveX", "NegativeX", "PositiveY", "NegativeY", "PositiveZ", "NegativeZ"});
  RegisterCounted<FilterMode>(std::array{"Point", "Bilinear", "Trilinear"});
  // The names have to stand in the order of the enumerators, because nothing here compares the
  // two. "Sphere" is fourth and gets 3, which is Primitive::Sphere; a new enumerator ahead of it
  // without a name here would leave "Sphere" on the wrong shape.
  RegisterCounted<Primitive>(std::array{"Quad", "Plane", "Cube", "Sphere", "Cylinder", "Capsule"});
  RegisterCounted<RenderTextureFormat>(renderTextureFormatNames);
  RegisterCounted<TextureFormat>(textureFormatNames);
  RegisterCounted<TextureWrap>(std::array{"Repeat", "Clamp", "Mirror"});
  RegisterCounted<Topology>(std::array{"Triangles", "Lines", "LineStrip"});

  RegisterType<Cubemap>();
  RegisterType<Graphics>();
  RegisterType<GraphicsDevice>();
  RegisterType<Material>();
  // BoneWeight gets its description from a lambda here, while the other types are registered
  // without an argument.
  RegisterType<BoneWeight>([](TypeBuilder<BoneWeight>& type) {
    type.Constructor<>().Property("bones", &BoneWeight::bones).Property("weights", &BoneWeight::weights);
  });
  RegisterType<Mesh>();
  RegisterType<PictureOptions>();
  RegisterType<PropertyBlock>();
  RegisterType<RenderTexture>();
  RegisterType<ScreenCapture>();
  RegisterType<Shader>();
  RegisterType<Sprite>();
  RegisterType<SpriteOptions>();
  RegisterType<Texture>();
  RegisterType<Texture2D>();
  RegisterGraphicsImporters();
}

}  // namespace Vell
