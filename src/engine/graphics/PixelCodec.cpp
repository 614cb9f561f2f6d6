/*
 * Converts between colours and the stored bytes of each texture format. A table gives every format
 * its storage kind, size and channel order, and Of picks the entry. Read and Write find a pixel's
 * bytes and handle it channel by channel, while block formats are unpacked by BlockColor and
 * BlockAlpha and packed by CompressBlock. Encode and Decode run over whole pictures, with direct
 * byte copies where the layout allows.
 */
#include "engine/graphics/PixelCodec.h"

#include <stb_dxt.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/packing.hpp>

#include "engine/base/Error.h"

namespace Vell {
namespace {

using enum PixelCodec::Storage;

/// In the order of `TextureFormat`.
constexpr PixelCodec codecs[] = {
    {Byte, 1, "a"},    {Byte, 1, "r"},        {Byte, 3, "rgb"},        {Byte, 4, "rgba"},       {Byte, 4, "argb"},
    {Byte, 4, "bgra"}, {Packed565, 2, "rgb"}, {Packed4444, 2, "rgba"}, {Packed4444, 2, "argb"}, {Half, 2, "r"},
    {Half, 8, "rgba"}, {Float, 4, "r"},       {Float, 16, "rgba"},     {Blocks, 8, "rgb"},      {Blocks, 16, "rgba"},
};

// Copies the bytes out because a pixel's address need not be aligned for T, which a pointer cast
// would require.
template <class T>
T Load(const uint8_t* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <class T>
void Store(uint8_t* bytes, T value) {
  std::memcpy(bytes, &value, sizeof value);
}

// Gives a letter's place in a colour, so 'b' gives 2. The letter must be one of the four: any
// other would end up as a negative index.
int ChannelIndex(char letter) { return static_cast<int>(std::string_view("rgba").find(letter)); }
// Rounds up, so a picture 5 pixels wide takes 2 blocks.
int BlockCount(int pixels) { return (pixels + 3) / 4; }

/// Where a channel lies in a 16-bit pixel.
struct BitField {
  // The index is the channel's place in storage, not in the colour. With Packed4444, index 0 has
  // shift 12 and index 3 shift 0; Packed565 has only indices 0 to 2.
  BitField(PixelCodec::Storage storage, int index)
      : shift(storage == Packed4444 ? 12 - 4 * index : std::array{11, 5, 0}[index]),
        largest(storage == Packed4444 ? 15 : std::array{31, 63, 31}[index]) {}

  int shift;
  int largest;
};

float ReadChannel(PixelCodec::Storage storage, const uint8_t* pixel, int index) {
  if (storage == Byte) return static_cast<float>(pixel[index]) / 255;
  if (storage == Half) return glm::unpackHalf1x16(Load<uint16_t>(pixel + 2 * index));
  if (storage == Float) return Load<float>(pixel + 4 * index);
  const BitField field(storage, index);
  return static_cast<float>(Load<uint16_t>(pixel) >> field.shift & field.largest) / static_cast<float>(field.largest);
}

void WriteChannel(PixelCodec::Storage storage, uint8_t* pixel, int index, float value) {
  if (storage == Byte) return Store(pixel + index, Color32::ToByte(value));
  if (storage == Half) return Store(pixel + 2 * index, glm::packHalf1x16(value));
  if (storage == Float) return Store(pixel + 4 * index, value);
  const BitField field(storage, index);
  // The other channels share these 16 bits and must survive. Writing 1 to the middle channel of
  // Packed565 clears bits 5 to 10, then sets them to 63.
  const int others = Load<uint16_t>(pixel) & ~(field.largest << field.shift);
  const int bits = Math::RoundToInt(Math::Clamp01(value) * static_cast<float>(field.largest));
  Store(pixel, static_cast<uint16_t>(others | bits << field.shift));
}

/// Two end colours, then two bits for each pixel that choose a point between them.
Color BlockColor(const uint8_t* block, int pixel, bool alwaysFourColors) {
  const auto end = [](const uint8_t* bytes) {
    return Color(ReadChannel(Packed565, bytes, 0), ReadChannel(Packed565, bytes, 1), ReadChannel(Packed565, bytes, 2));
  };
  // Pixel 0 has the lowest two bits; pixel 5 is found by shifting 10.
  const uint32_t choice = Load<uint32_t>(block + 4) >> 2 * pixel & 3;
  if (choice < 2) return end(block + 2 * choice);
  // The order of the two ends selects the mode. If the first is larger, choices 2 and 3 lie one
  // and two thirds of the way along; otherwise 2 is the midpoint and 3 is black. Blocks with
  // separate alpha ignore the order.
  if (alwaysFourColors || Load<uint16_t>(block) > Load<uint16_t>(block + 2)) {
    return Color::Lerp(end(block), end(block + 2), static_cast<float>(choice - 1) / 3);
  }
  return choice == 2 ? Color::Lerp(end(block), end(block + 2), 0.5F) : Color::Black;
}

/// Two end values, then three bits for each pixel.
float BlockAlpha(const uint8_t* block, int pixel) {
  // The end values fill the low 16 bits, so the choices start above them; pixel 15 uses the top
  // three bits, from 61.
  const auto choice = static_cast<int>(Load<uint64_t>(block) >> (16 + 3 * pixel) & 7);
  if (choice < 2) return static_cast<float>(block[choice]) / 255;
  // With the first end larger, choices 2 to 7 are all blends: choice 2 is 6/7 of the first and 1/7
  // of the second. Otherwise 2 to 5 blend in fifths, 6 means 0 and 7 means 1.
  const int steps = block[0] > block[1] ? 7 : 5;
  if (choice > steps) return choice == 7 ? 1 : 0;
  return static_cast<float>(block[0] * (steps + 1 - choice) + block[1] * (choice - 1)) /
         static_cast<float>(255 * steps);
}

void CompressBlock(const Bitmap& bitmap, int left, int bottom, bool withAlpha, uint8_t* block) {
  std::array<Color32, 16> pixels;
  for (int i = 0; i < 16; ++i) {
    // Blocks that reach past the right or top edge repeat the last column or row, so sizes need
    // not be multiples of 4.
    pixels[i] = bitmap.At(std::min(left + i % 4, bitmap.width - 1), std::min(bottom + i / 4, bitmap.height - 1));
    if (!withAlpha) pixels[i].a = 255;
  }
  stb_compress_dxt_block(block, reinterpret_cast<const uint8_t*>(pixels.data()), withAlpha, STB_DXT_HIGHQUAL);
}

}  // namespace

const PixelCodec& PixelCodec::Of(TextureFormat format) {
  // The check must come before the lookup, since the format is used directly as an index into the
  // table.
  if (!IsSupported(format)) throw Error("The texture format {} is not supported", NameOf(format));
  return codecs[static_cast<size_t>(format)];
}

size_t PixelCodec::ByteSize(int width, int height) const {
  if (storage == Blocks) return static_cast<size_t>(BlockCount(width)) * BlockCount(height) * bytes;
  return static_cast<size_t>(width) * height * bytes;
}

Color PixelCodec::Read(std::span<const uint8_t> data, int width, int x, int y) const {
  if (storage == Blocks) {
    // Blocks lie in rows, like pixels. In a picture 8 wide, x 5 and y 2 fall in block 1, at pixel
    // 2 * 4 + 1 = 9.
    const uint8_t* block = &data[(static_cast<size_t>(y / 4) * BlockCount(width) + x / 4) * bytes];
    const int pixel = y % 4 * 4 + x % 4;
    if (channels == "rgb") return BlockColor(block, pixel, false);
    // The first 8 bytes hold the alpha values and the next 8 the colours.
    return BlockColor(block + 8, pixel, true).WithAlpha(BlockAlpha(block, pixel));
  }
  const uint8_t* pixel = &data[(static_cast<size_t>(y) * width + x) * bytes];
  // Components that the format does not store keep this starting value, so an alpha-only picture
  // reads as white.
  Color color = channels == "a" ? Color::White : Color::Black;
  for (int i = 0; i < std::ssize(channels); ++i) color[ChannelIndex(channels[i])] = ReadChannel(storage, pixel, i);
  return color;
}

void PixelCodec::Write(std::span<uint8_t> data, int width, int x, int y, const Color& color) const {
  if (storage == Blocks) throw Error("Single pixels of a compressed texture cannot be set");
  uint8_t* pixel = &data[(static_cast<size_t>(y) * width + x) * bytes];
  for (int i = 0; i < std::ssize(channels); ++i) WriteChannel(storage, pixel, i, color[ChannelIndex(channels[i])]);
}

std::vector<uint8_t> PixelCodec::Encode(const Bitmap& bitmap) const {
  std::vector<uint8_t> data(ByteSize(bitmap.width, bitmap.height));
  uint8_t* next = data.data();
  if (storage == Blocks) {
    for (int y = 0; y < bitmap.height; y += 4) {
      // Blocks are written left to right and row by row, the order in which Read looks them up.
      for (int x = 0; x < bitmap.width; x += 4, next += bytes) CompressBlock(bitmap, x, y, channels == "rgba", next);
    }
  } else if (storage == Byte) {
    const auto* source = reinterpret_cast<const uint8_t*>(bitmap.pixels.data());
    // Here each channel is one byte, so the size of a pixel is also its channel count. For "argb",
    // byte 0 comes from component 3 of the source.
    for (int i = 0; i < bytes; ++i) {
      const int channel = ChannelIndex(channels[i]);
      for (size_t p = 0, count = bitmap.pixels.size(); p < count; ++p) next[p * bytes + i] = source[p * 4 + channel];
    }
  } else {
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) Write(data, bitmap.width, x, y, bitmap.At(x, y));
    }
  }
  return data;
}

Bitmap PixelCodec::Decode(std::span<const uint8_t> data, int width, int height) const {
  Bitmap bitmap(width, height);
  bitmap.hasAlpha = channels.find('a') != channels.npos;
  // This layout matches the bitmap's own, so no conversion is needed. The copy runs to the end of
  // the data, which must therefore not exceed the bitmap's size.
  if (storage == Byte && channels == "rgba") {
    std::ranges::copy(data, reinterpret_cast<uint8_t*>(bitmap.pixels.data()));
    return bitmap;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = Read(data, width, x, y);
  }
  return bitmap;
}

}  // namespace Vell
