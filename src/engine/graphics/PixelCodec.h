#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextureFormat.h"

namespace Vell {

/// How the pixels of one texture format are read and written.
struct PixelCodec {
  /// How each channel is stored.
  enum class Storage { Byte, Half, Float, Packed4444, Packed565, Blocks };

  /// Throws for a format that is not supported.
  static const PixelCodec& Of(TextureFormat format);

  size_t ByteSize(int width, int height) const;

  /// The pixel at a place in a picture of that width. Writing throws for a block format.
  Color Read(std::span<const uint8_t> data, int width, int x, int y) const;
  void Write(std::span<uint8_t> data, int width, int x, int y, const Color& color) const;

  std::vector<uint8_t> Encode(const Bitmap& bitmap) const;
  Bitmap Decode(std::span<const uint8_t> data, int width, int height) const;

  Storage storage;
  int bytes;                  ///< Of a pixel, or of a block of 4 x 4.
  std::string_view channels;  ///< In the order they are stored; packed ones from the highest bits.
};

}  // namespace Vell
