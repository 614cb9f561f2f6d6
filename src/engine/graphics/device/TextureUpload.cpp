/*
 * Sends a texture's pixels and mip levels to the 2D texture that is bound. UploadPixels checks the
 * size, turns compressed blocks into plain pixels for a device that cannot take them, and sets the
 * swizzle. After that, blocks go to UploadBlocks, while other pixels take their layout from
 * LayoutOf and have their mip levels made by the device.
 */
#include "engine/graphics/device/TextureUpload.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/PixelCodec.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/device/GlState.h"

namespace Vell {
namespace {

using enum PixelCodec::Storage;

struct Layout {
  GLint storage;
  GLenum channels;
  GLenum type;
};

// A single channel is stored as red whatever its letter; the swizzle then puts it in its place.
Layout LayoutOf(const PixelCodec& codec) {
  const bool single = codec.channels.size() == 1;
  const GLenum channels = single ? GL_RED : GL_RGBA;
  switch (codec.storage) {
    case Half:
      return {single ? GL_R16F : GL_RGBA16F, channels, GL_HALF_FLOAT};
    case Float:
      return {single ? GL_R32F : GL_RGBA32F, channels, GL_FLOAT};
    case Packed4444:
      return {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case Packed565:
      return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    default:
      break;
  }
  if (codec.channels == "rgb") return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE};
  return {single ? GL_R8 : GL_RGBA8, channels, GL_UNSIGNED_BYTE};
}

/// Channels go up in the order they are stored, and the device sorts them out as it samples.
void SetSwizzle(std::string_view channels) {
  constexpr GLint stored[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  for (int i = 0; i < 4; ++i) {
    // For "argb", red is found at place 1, so it is read from the stored green. For "a", alpha is
    // read from the stored red and the other three become one, so the texture samples as white.
    const size_t place = channels.find("rgba"[i]);
    const GLint missing = i == 3 || channels == "a" ? GL_ONE : GL_ZERO;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, place == channels.npos ? missing : stored[place]);
  }
}

/// The device cannot make the mip levels of a compressed texture, so they are made here.
void UploadBlocks(const Texture& texture, const PixelCodec& codec, std::span<const uint8_t> data) {
  const GLenum storage = codec.channels == "rgb" ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
  const auto upload = [storage](int level, int width, int height, std::span<const uint8_t> blocks) {
    glCompressedTexImage2D(GL_TEXTURE_2D, level, storage, width, height, 0, static_cast<GLsizei>(blocks.size()),
                           blocks.data());
  };
  upload(0, texture.Width(), texture.Height(), data);
  if (texture.MipCount() == 1) return;
  Bitmap bitmap = codec.Decode(data, texture.Width(), texture.Height());
  // Each level is made from the bitmap before it and not from encoded blocks, so compression
  // losses do not add up. A side stops at 1: 8 by 2 goes to 4 by 1, then 2 by 1.
  for (int level = 1; level < texture.MipCount(); ++level) {
    bitmap = bitmap.Resized(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    upload(level, bitmap.width, bitmap.height, codec.Encode(bitmap));
  }
}

}  // namespace

void UploadPixels(const Texture& texture, const PixelCodec& codec, std::span<const uint8_t> data) {
  static const bool takesBlocks = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
  static const int longestSide = GraphicsDevice::MaxTextureSize();
  if (std::max(texture.Width(), texture.Height()) > longestSide) {
    throw Error("The texture \"{}\" is larger than the device's {} pixels a side", texture.Name(), longestSide);
  }
  // This comes before the counter, so that the inner call with plain pixels is counted once.
  if (codec.storage == Blocks && !takesBlocks) {
    const PixelCodec& plain = PixelCodec::Of(TextureFormat::RGBA32);
    return UploadPixels(texture, plain, plain.Encode(codec.Decode(data, texture.Width(), texture.Height())));
  }
  ++GlState::counters.dataUploads;
  SetSwizzle(codec.channels);
  if (codec.storage == Blocks) return UploadBlocks(texture, codec, data);
  const Layout layout = LayoutOf(codec);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.storage, texture.Width(), texture.Height(), 0, layout.channels, layout.type,
               data.data());
  if (texture.MipCount() > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

// Only full floats depend on an extension; every other storage counts as one that can be blended.
bool CanFilter(const PixelCodec& codec) {
  static const bool filtersFloats = epoxy_has_gl_extension("GL_OES_texture_float_linear");
  return codec.storage != Float || filtersFloats;
}

}  // namespace Vell
