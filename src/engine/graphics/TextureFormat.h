#pragma once

#include <cstddef>
#include <string_view>

namespace Vell {

/// How a texture's pixels lie in memory. Those from `BC6H` on can be named but not made: see `IsSupported`.
enum class TextureFormat {
  Alpha8,            ///< Samples as white with that alpha.
  R8,                ///< One byte: red only.
  RGB24,             ///< Three bytes: red, green, blue; opaque.
  RGBA32,            ///< Four bytes: red, green, blue, alpha.
  ARGB32,            ///< Four bytes: alpha first, then red, green, blue.
  BGRA32,            ///< Four bytes: blue, green, red, alpha.
  RGB565,            ///< Two bytes: five bits of red, six of green, five of blue; opaque.
  RGBA4444,          ///< Two bytes: four bits each of red, green, blue and alpha.
  ARGB4444,          ///< Two bytes: four bits each of alpha, red, green and blue.
  RHalf,             ///< A 16-bit float: red only.
  RGBAHalf,          ///< Four 16-bit floats, for pictures brighter than white.
  RFloat,            ///< A 32-bit float: red only.
  RGBAFloat,         ///< Four 32-bit floats.
  DXT1,              ///< Compressed blocks of 4 x 4 pixels in 8 bytes; opaque or with one-bit alpha.
  DXT5,              ///< Compressed blocks of 4 x 4 pixels in 16 bytes, with smooth alpha.
  BC6H,              ///< Compressed floats for bright pictures; named only.
  BC7,               ///< Compressed blocks of high quality; named only.
  DXT5Repacked,      ///< `DXT5` packed further for download; named only.
  ETC_RGB4,          ///< Compressed opaque blocks for mobile devices; named only.
  ETC_RGB4Repacked,  ///< `ETC_RGB4` packed further for download; named only.
  ETC2_RGB,          ///< Compressed opaque blocks of the second generation; named only.
  ETC2_RGBA1,        ///< The same with one-bit alpha; named only.
  ETC2_RGBA8,        ///< The same with smooth alpha; named only.
  PVRTC_RGBA2,       ///< Compressed at two bits a pixel, for some mobile devices; named only.
  PVRTC_RGBA4,       ///< Compressed at four bits a pixel, for some mobile devices; named only.
  ASTC_4x4,          ///< Compressed in blocks of 4 x 4 pixels, the finest of its kind; named only.
  ASTC_5x5,          ///< Compressed in blocks of 5 x 5 pixels; named only.
  ASTC_6x6,          ///< Compressed in blocks of 6 x 6 pixels; named only.
  ASTC_8x8,          ///< Compressed in blocks of 8 x 8 pixels; named only.
  ASTC_10x10,        ///< Compressed in blocks of 10 x 10 pixels; named only.
  ASTC_12x12,        ///< Compressed in blocks of 12 x 12 pixels, the coarsest of its kind; named only.
};

/// What a render texture stores. A format that the device cannot draw into falls back to the nearest that it can.
enum class RenderTextureFormat {
  ARGB32,       ///< Eight bits a channel.
  Depth,        ///< Depth only, for a depth texture.
  ARGBHalf,     ///< A 16-bit float a channel, for pictures brighter than white.
  Shadowmap,    ///< Depth, for shadow maps.
  RGB565,       ///< Five, six and five bits of red, green and blue; no alpha.
  ARGB2101010,  ///< Ten bits each of red, green and blue, two of alpha.
  ARGB64,       ///< Sixteen bits a channel.
  ARGBFloat,    ///< A 32-bit float a channel.
  ARGBInt,      ///< A 32-bit whole number a channel.
  RGHalf,       ///< Two 16-bit floats: red and green.
  RFloat,       ///< One 32-bit float: red only.
  RHalf,        ///< One 16-bit float: red only.
  R8,           ///< One byte: red only.
  Default,      ///< Stands for `ARGB32`.
  DefaultHDR,   ///< Stands for `ARGBHalf`.
};

/// How a texture is read between its pixels and between its mip levels.
enum class FilterMode {
  Point,      ///< The nearest pixel, for a blocky look.
  Bilinear,   ///< A blend of the four nearest pixels, within one mip level.
  Trilinear,  ///< The same, blended between the two nearest mip levels too.
};

/// How a texture is read outside 0 to 1.
enum class TextureWrap {
  Repeat,  ///< The picture tiles.
  Clamp,   ///< The edge pixels stretch outwards.
  Mirror,  ///< The picture tiles, every other copy mirrored.
};

std::string_view NameOf(TextureFormat format);
std::string_view NameOf(RenderTextureFormat format);

/// Whether textures of this format can be made.
bool IsSupported(TextureFormat format);

/// The bytes that one level of a supported format takes.
size_t ByteSize(TextureFormat format, int width, int height);

}  // namespace Vell
