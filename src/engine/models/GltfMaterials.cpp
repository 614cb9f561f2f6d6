/*
 * Builds textures and materials from their glTF descriptions. `ReadGltfTexture` decodes a picture
 * and applies its sampler. `ReadGltfMaterial` picks a shader, then sets colours, culling and
 * blending on it, and refers to textures by their index in the file. The caller therefore has to
 * pass those textures in the file's order.
 */
#include "engine/models/GltfMaterials.h"

#include <tiny_gltf.h>

#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderState.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture2D.h"

namespace Vell {
namespace {

/// The file's factors are in linear light; shading here works on the values that pictures store.
Color ToColor(const std::vector<double>& factors, Color color) {
  // Components that the file leaves out keep those of `color`: an emissive factor has three
  // numbers, so its alpha stays that of black.
  for (size_t i = 0; i < std::min<size_t>(factors.size(), 4); ++i) {
    color[static_cast<int>(i)] = static_cast<float>(factors[i]);
  }
  return color.Gamma();
}

TextureWrap WrapOf(int mode) {
  if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return TextureWrap::Clamp;
  return mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror : TextureWrap::Repeat;
}

/// What a sampler's minification filter asks of a texture: how it samples, and whether it has smaller levels.
struct Minification {
  FilterMode filter = FilterMode::Bilinear;
  bool mipmaps = true;
};

/// No filter mode blends between levels while keeping each level's pixels sharp, so "nearest, mipmap linear" keeps
/// them sharp. A sampler without the filter gets what a picture gets.
Minification MinificationOf(const tinygltf::Sampler* sampler) {
  switch (sampler ? sampler->minFilter : -1) {
    case TINYGLTF_TEXTURE_FILTER_NEAREST:
      return {FilterMode::Point, false};
    case TINYGLTF_TEXTURE_FILTER_LINEAR:
      return {FilterMode::Bilinear, false};
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST:
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR:
      return {FilterMode::Point, true};
    case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_LINEAR:
      return {FilterMode::Trilinear, true};
    default:
      // Also covers linear filtering with the nearest level, which is bilinear with mipmaps.
      return {};
  }
}

void ApplySampler(const tinygltf::Sampler& sampler, Texture2D& texture) {
  // A sampler without a magnification filter matches neither line, and the texture keeps what
  // `SetFilter` gave it.
  if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture.SetMagFilter(FilterMode::Point);
  if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_LINEAR) texture.SetMagFilter(FilterMode::Bilinear);
  texture.SetWrapU(WrapOf(sampler.wrapS));
  texture.SetWrapV(WrapOf(sampler.wrapT));
}

// An opaque material matches neither branch and keeps the shader's own state.
void ApplyAlphaMode(const tinygltf::Material& source, Material& material) {
  if (source.alphaMode == "MASK") {
    material.EnableKeyword("ENABLE_ALPHA_TEST");
    material.SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
    material.SetTag("RenderType", "TransparentCutout");
    material.SetRenderQueue(RenderQueues::AlphaTest);
  } else if (source.alphaMode == "BLEND") {
    // The result is source * alpha + target * (1 - alpha), so an alpha of 0.25 shows a quarter of
    // the surface and three quarters of what is behind it.
    material.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    // Without depth writes, a transparent surface does not hide others that are drawn after it and
    // lie behind it.
    material.SetInt("_ZWrite", 0);
    material.SetTag("RenderType", "Transparent");
    material.SetRenderQueue(RenderQueues::Transparent);
  }
}

}  // namespace

Ref<Texture2D> ReadGltfTexture(const GltfFile& file, const tinygltf::Texture& source) {
  const tinygltf::Image& image = At(file->images, source.source);
  const std::string_view inlined(reinterpret_cast<const char*>(image.image.data()), image.image.size());
  // A picture in a buffer view has no inlined bytes either, as `KeepEncoded` skips it, so both
  // conditions are needed to tell that one is missing.
  if (image.bufferView < 0 && inlined.empty()) throw Error("the picture '{}' is missing", image.uri);
  const Bitmap bitmap = Bitmap::Decode(image.bufferView < 0 ? inlined : file.View(image.bufferView));

  const tinygltf::Sampler* sampler = source.sampler >= 0 ? &At(file->samplers, source.sampler) : nullptr;
  const Minification minification = MinificationOf(sampler);
  auto texture = Texture2D::FromBitmap(bitmap, bitmap.hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                                       minification.mipmaps);
  // Has to come before `ApplySampler`, whose magnification filter would otherwise be overwritten.
  texture->SetFilter(minification.filter);
  if (sampler) ApplySampler(*sampler, *texture);
  return texture;
}

Ref<Material> ReadGltfMaterial(const tinygltf::Material& source, std::span<const Ref<Texture2D>> textures) {
  const char* unlitShader = source.alphaMode == "BLEND" ? "Vell/Transparent" : "Vell/Unlit";
  const bool isUnlit = source.extensions.contains("KHR_materials_unlit");
  Ref<Material> material = Material::New(Shader::Find(isUnlit ? unlitShader : "Vell/Lit"));

  const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  material->SetMainColor(ToColor(surface.baseColorFactor, Color::White));
  // An index of -1 means that the material has no such texture.
  if (surface.baseColorTexture.index >= 0) material->SetMainTexture(At(textures, surface.baseColorTexture.index));
  // The factor is meant to scale the emissive texture. Set without that texture, it would make the
  // whole surface glow, so it is used only when the material has none.
  if (source.emissiveTexture.index < 0) {
    material->SetColor("_EmissionColor", ToColor(source.emissiveFactor, Color::Black));
  }
  material->SetInt("_CullMode", static_cast<int>(source.doubleSided ? CullMode::Off : CullMode::Back));
  // Works on the material's own properties, so the shader must have been chosen by now.
  ApplyAlphaMode(source, *material);
  return material;
}

}  // namespace Vell
