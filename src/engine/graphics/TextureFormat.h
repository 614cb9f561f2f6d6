#pragma once

#include <cstddef>
#include <string_view>

namespace Vell {

/// How a texture's pixels lie in memory. Those from `BC6H` on can be named but not made: see `IsSupported`.
enum class TextureFormat {
  Alpha8,  ///< Samples as white with that alpha.
  R8,
  RGB24,
  RGBA32,
  ARGB32,
  BGRA32,
  RGB565,
  RGBA4444,
  ARGB4444,
  RHalf,
  RGBAHalf,
  RFloat,
  RGBAFloat,
  DXT1,
  DXT5,
  BC6H,
  BC7,
  DXT5Repacked,
  ETC_RGB4,
  ETC_RGB4Repacked,
  ETC2_RGB,
  ETC2_RGBA1,
  ETC2_RGBA8,
  PVRTC_RGBA2,
  PVRTC_RGBA4,
  ASTC_4x4,
  ASTC_5x5,
  ASTC_6x6,
  ASTC_8x8,
  ASTC_10x10,
  ASTC_12x12,
};

/// What a render texture stores. A format that the device cannot draw into falls back to the nearest that it can.
enum class RenderTextureFormat {
  ARGB32,
  Depth,
  ARGBHalf,
  Shadowmap,
  RGB565,
  ARGB2101010,
  ARGB64,
  ARGBFloat,
  ARGBInt,
  RGHalf,
  RFloat,
  RHalf,
  R8,
  Default,     ///< Stands for `ARGB32`.
  DefaultHDR,  ///< Stands for `ARGBHalf`.
};

/// How a texture is read between its pixels and between its mip levels.
enum class FilterMode { Point, Bilinear, Trilinear };

/// How a texture is read outside 0 to 1.
enum class TextureWrap { Repeat, Clamp, Mirror };

std::string_view NameOf(TextureFormat format);
std::string_view NameOf(RenderTextureFormat format);

/// Whether textures of this format can be made.
bool IsSupported(TextureFormat format);

/// The bytes that one level of a supported format takes.
size_t ByteSize(TextureFormat format, int width, int height);

}  // namespace Vell
