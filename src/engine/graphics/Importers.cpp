/*
 * Turns the bytes of bundle files into textures, cube maps, sprites, shaders and materials. Three
 * importers share the picture extensions, and each returns null for what it does not make, going
 * by the picture's options and the requested part. Only sprites have named parts; the other
 * importers refuse a part name. A sprite does not decode the picture itself but loads the main
 * texture and cuts its region from that.
 */
#include "engine/graphics/Importers.h"

#include "engine/base/Strings.h"
#include "engine/bundles/Importer.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PictureOptions.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/Template.h"

namespace Vell {
namespace {

PictureOptions OptionsOf(Import& import) { return LoadAs<PictureOptions>(import.Options(), import.Context()); }

Ref<Texture2D> ImportTexture(Import& import) {
  const PictureOptions options = OptionsOf(import);
  if (options.cube || !import.Part().empty()) return nullptr;
  // Listed sprites or sprite settings that differ from the defaults mark a picture as meant for
  // sprites. That only changes the fallbacks, to no mipmaps and clamped edges; options that are
  // given still win.
  const bool forSprites = !options.sprites.empty() || options != SpriteOptions();
  const Bitmap bitmap = Bitmap::Decode(import.Bytes());
  const TextureFormat format = options.format.value_or(bitmap.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24);
  Ref<Texture2D> texture = Texture2D::FromBitmap(bitmap, format, options.mipmaps.value_or(!forSprites));
  texture->SetFilter(options.filter);
  options.ApplyWrap(*texture, forSprites ? TextureWrap::Clamp : TextureWrap::Repeat);
  texture->SetAnisotropy(options.anisotropy);
  texture->Apply(options.readable);
  return texture;
}

Ref<Cubemap> ImportCubemap(Import& import) {
  const PictureOptions options = OptionsOf(import);
  if (!options.cube || !import.Part().empty()) return nullptr;
  Ref<Cubemap> cube = Cubemap::FromStrip(Bitmap::Decode(import.Bytes()), options.mipmaps.value_or(true));
  cube->SetFilter(options.filter);
  return cube;
}

const SpriteOptions* FindSprite(const PictureOptions& options, std::string_view part) {
  // Without a part name, the picture's own options describe the sprite. The result points into the
  // options, so they must outlive it.
  if (part.empty()) return &options;
  for (const auto& [name, sprite] : options.sprites) {
    if (Strings::EqualsIgnoreCase(name, part)) return &sprite;
  }
  return nullptr;
}

Ref<Sprite> ImportSprite(Import& import) {
  const PictureOptions options = OptionsOf(import);
  const SpriteOptions* chosen = FindSprite(options, import.Part());
  // An unknown part name skips the load, and no sprite is made.
  const Ref<Texture2D> texture = chosen ? import.LoadMain<Texture2D>() : nullptr;
  if (!texture) return nullptr;
  // A picture without sprite settings came from ImportTexture with Repeat as its fallback; using
  // it as a sprite makes that Clamp.
  options.ApplyWrap(*texture, TextureWrap::Clamp);
  // Regions are in pixels, so a 64 by 32 picture without one gives a sprite of (0, 0, 64, 32).
  const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  Owned<Sprite> sprite =
      Sprite::New(texture, chosen->region.value_or(whole), chosen->pivot, chosen->pixelsPerUnit, chosen->border);
  if (!chosen->outline.empty()) sprite->SetOutline(chosen->outline, chosen->triangles);
  return sprite.Release();
}

std::vector<std::string> ListSprites(Import& import) {
  std::vector<std::string> names;
  for (const auto& [name, sprite] : OptionsOf(import).sprites) names.push_back(name);
  return names;
}

Ref<Shader> ImportShader(Import& import) {
  if (!import.Part().empty()) return nullptr;
  return Shader::Parse(import.Bytes(), import.Path(),
                       [&](const std::string& path) { return import.ReadFile('/' + path); });
}

Ref<Material> ImportMaterial(Import& import) {
  if (!import.Part().empty()) return nullptr;
  Owned<Material> material = ReadAsset(import.ReadJson(), TypeOf<Material>(), import.Context()).As<Material>();
  // Reading the fields does not demand a shader, as Material::New does, so it is checked here
  // before ownership passes on.
  if (!material->GetShader()) throw Error("the material has no shader");
  return material.Release();
}

}  // namespace

void RegisterGraphicsImporters() {
  const std::initializer_list<std::string_view> pictures = {".png", ".jpg", ".jpeg"};
  RegisterImporter<&ImportTexture>(pictures);
  RegisterImporter<&ImportCubemap>(pictures);
  RegisterImporter<&ImportSprite>(pictures, &ListSprites);
  RegisterImporter<&ImportShader>({".shader"});
  RegisterImporter<&ImportMaterial>({".material"});
}

}  // namespace Vell
