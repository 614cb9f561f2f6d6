/*
 * Makes each one-pixel texture when it is first asked for and keeps it in a singleton, where the
 * kind is the index into both the recipes and the textures.
 */
#include "engine/graphics/shader/DefaultTextures.h"

#include "engine/base/Singleton.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Texture2D.h"

namespace Vell {
namespace {

struct Recipe {
  const char* name;
  Color32 color;
};

/// In the order of `DefaultTexture`.
constexpr Recipe recipes[] = {
    {"White", {255, 255, 255, 255}}, {"Black", {0, 0, 0, 255}},        {"Grey", {128, 128, 128, 255}},
    {"Clear", {0, 0, 0, 0}},         {"Normal", {128, 128, 255, 255}}, {"Black Cube", {0, 0, 0, 255}},
};

struct DefaultTextures {
  std::array<Ref<Texture>, std::size(recipes)> textures;
};

}  // namespace

Texture& TextureOf(DefaultTexture kind) {
  const auto index = static_cast<size_t>(kind);
  Ref<Texture>& texture = Singleton<DefaultTextures>::Instance().textures[index];
  if (texture) return *texture;
  if (kind == DefaultTexture::Cube) {
    // The strip has one pixel for each of the six faces, while a 2D texture needs just one.
    texture = Cubemap::FromStrip(Bitmap(6, 1, recipes[index].color));
  } else {
    texture = Texture2D::FromBitmap(Bitmap(1, 1, recipes[index].color));
  }
  texture->SetName(recipes[index].name);
  return *texture;
}

}  // namespace Vell
