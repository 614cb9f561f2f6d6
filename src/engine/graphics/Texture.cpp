/*
 * Holds the size and sampling settings that textures share and hands them to OpenGL when a texture
 * is bound. The setters only store values; Bind first lets the subclass fill the handle through
 * Prepare, then combines the texture's settings with the global quality limits and sends them if
 * they differ from those last applied. A subclass that calls RenewHandle makes the next Bind send
 * them again.
 */
#include "engine/graphics/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>

#include "engine/base/Singleton.h"
#include "engine/graphics/device/GlState.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

constexpr int mostAnisotropy = 16;

struct TextureQuality {
  int skippedMipLevels = 0;
  int leastAnisotropy = 1;
  // Unqualified, the name would mean the member itself and initialise it from its own unset value.
  int mostAnisotropy = Vell::mostAnisotropy;
};

TextureQuality& Quality() { return Singleton<TextureQuality>::Instance(); }

// Also serves for magnification, with mipmaps false, since OpenGL accepts only GL_NEAREST and
// GL_LINEAR there.
GLint MinificationFilter(FilterMode filter, bool mipmaps) {
  if (filter == FilterMode::Point) return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
  if (!mipmaps) return GL_LINEAR;
  return filter == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

GLint WrapOf(TextureWrap wrap) {
  if (wrap == TextureWrap::Repeat) return GL_REPEAT;
  return wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_MIRRORED_REPEAT;
}

}  // namespace

void Texture::SetSkippedMipLevels(int count) { Quality().skippedMipLevels = std::max(count, 0); }

void Texture::SetAnisotropyLimits(int least, int most) {
  Quality().leastAnisotropy = std::clamp(least, 1, mostAnisotropy);
  // The lower bound is stored first and limits the upper one, so the range is never inverted: (8,
  // 4) becomes (8, 8), as std::clamp in Bind requires.
  Quality().mostAnisotropy = std::clamp(most, Quality().leastAnisotropy, mostAnisotropy);
}

void Texture::CheckSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > MaxSize) {
    throw Error("A texture cannot be {} x {}: each side must be from 1 to {}", width, height, MaxSize);
  }
}

void Texture::SetSize(int newWidth, int newHeight, bool mipmaps) {
  width = newWidth;
  height = newHeight;
  // The bit width of the longer side counts its halvings down to 1: 256 x 64 gives 9 levels. The 1
  // in the list gives an empty texture one level.
  mipCount = mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max({width, height, 1})))) : 1;
}

void Texture::CopySampling(const Texture& other) {
  filter = other.filter;
  magFilter = other.magFilter;
  wrapU = other.wrapU;
  wrapV = other.wrapV;
  anisotropy = other.anisotropy;
  mipBias = other.mipBias;
}

void Texture::RenewHandle() {
  handle = GpuHandle(GpuKind::Texture);
  // A new OpenGL texture has none of our parameters. The default anisotropy of 0 never equals a
  // wanted one, which is at least 1, so the next Bind sends them all.
  applied = {};
  GlState::Get().BindTextureToEdit(handle.Name(), IsCube());
}

void Texture::Bind(int unit) {
  // Must come first, as it may replace the handle, clear `applied` and change `filterable`.
  Prepare();
  const TextureQuality& quality = Quality();
  const bool mipmaps = mipCount > 1;
  // Worked out afresh on each bind, so a change of the quality settings reaches existing textures.
  // With limits of 4 and 16, an anisotropy of 1 is sent as 4; with 2 levels skipped, a 256-pixel
  // side is sampled from its 64-pixel level. The last level is never skipped.
  const Sampling wanted{filterable ? filter : FilterMode::Point,
                        filterable ? magFilter : FilterMode::Point,
                        wrapU,
                        wrapV,
                        mipmaps ? std::clamp(anisotropy, quality.leastAnisotropy, quality.mostAnisotropy) : 1,
                        skipsMipLevels ? std::min(quality.skippedMipLevels, mipCount - 1) : 0};
  if (std::exchange(applied, wanted) != wanted) {
    static const bool anisotropic = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");
    const GLenum target = IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    GlState::Get().BindTextureToEdit(handle.Name(), IsCube());
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, MinificationFilter(wanted.filter, mipmaps));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, MinificationFilter(wanted.magFilter, false));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, WrapOf(wanted.wrapU));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, WrapOf(wanted.wrapV));
    glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, wanted.baseLevel);
    if (anisotropic) glTexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted.anisotropy);
  }
  // Binding for editing is separate from binding to the unit that the shader samples, so this runs
  // even when no parameter changed.
  GlState::Get().BindTexture(unit, handle.Name(), IsCube());
}

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Property("Width", &Texture::Width)
      .Property("Height", &Texture::Height)
      .Property("MipCount", &Texture::MipCount)
      .Property("Filter", &Texture::Filter, &Texture::SetFilter)
      .Property("MagFilter", &Texture::MagFilter, &Texture::SetMagFilter)
      .Property("Wrap", &Texture::Wrap, &Texture::SetWrap)
      .Property("WrapU", &Texture::WrapU, &Texture::SetWrapU)
      .Property("WrapV", &Texture::WrapV, &Texture::SetWrapV)
      .Property("Anisotropy", &Texture::Anisotropy, &Texture::SetAnisotropy)
      .Property("MipBias", &Texture::MipBias, &Texture::SetMipBias);
}

}  // namespace Vell
