/*
 * Decodes, edits and encodes pictures through the stb libraries. Pixels are kept bottom row first,
 * while stb reads and writes the top row first, so decoding and both encoders turn the rows over
 * on the way. Every picture has four bytes to a pixel in memory, whatever its file had.
 */
#include "engine/graphics/Bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/base/Error.h"
#include "engine/graphics/PixelRect.h"
#include "engine/graphics/Texture.h"

namespace Vell {
namespace {

/// Files have their top row first, so this turns either order into the other.
std::vector<Color32> FlipRows(const Color32* pixels, size_t width, size_t height) {
  std::vector<Color32> flipped(width * height);
  for (size_t y = 0; y < height; ++y) std::copy_n(pixels + y * width, width, &flipped[(height - 1 - y) * width]);
  return flipped;
}

std::vector<Color32> RowsToWrite(const Bitmap& bitmap) {
  // Both encoders call this while their arguments are evaluated, so an empty picture throws before
  // stb is entered.
  if (bitmap.pixels.empty()) throw Error("An empty picture cannot be encoded");
  return FlipRows(bitmap.pixels.data(), bitmap.width, bitmap.height);
}

// The stb writers may hand over a file in several pieces, so each call appends.
void AppendBytes(void* file, void* bytes, int count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
  // stb takes the length as an int, so a longer input has to be refused before the cast below.
  if (bytes.size() > INT_MAX || !(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"))) {
    throw Error("The picture is neither PNG nor JPEG");
  }
  const auto* file = reinterpret_cast<const stbi_uc*>(bytes.data());
  const auto size = static_cast<int>(bytes.size());
  Bitmap bitmap;
  int channels = 0;
  // The size is read from the header first, so a picture that is too large is refused before
  // memory for its pixels is taken.
  if (stbi_info_from_memory(file, size, &bitmap.width, &bitmap.height, &channels) &&
      std::max(bitmap.width, bitmap.height) > Texture::MaxSize) {
    throw Error("The picture is too large: {} x {}", bitmap.width, bitmap.height);
  }
  // stb owns this memory, and the pointer frees it even when the copying below throws. The 4 asks
  // for four channels in the result, while `channels` still receives the file's own count.
  const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
      stbi_load_from_memory(file, size, &bitmap.width, &bitmap.height, &channels, 4), stbi_image_free);
  if (!rows) throw Error("The picture is damaged");
  bitmap.pixels = FlipRows(reinterpret_cast<const Color32*>(rows.get()), bitmap.width, bitmap.height);
  // stb counts 1 for grey, 2 for grey with alpha, 3 for RGB and 4 for RGBA, so an even count means
  // an alpha channel. With an odd count, a single pixel that is not opaque is enough to set the
  // flag.
  bitmap.hasAlpha = channels % 2 == 0 || std::ranges::any_of(bitmap.pixels, [](Color32 p) { return p.a != 255; });
  return bitmap;
}

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0) throw Error("A picture cannot be {} x {}", width, height);
  // The cast makes the product a size_t: 50000 x 50000 would overflow an int.
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Color32& Bitmap::At(int x, int y) { return const_cast<Color32&>(std::as_const(*this).At(x, y)); }

const Color32& Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw Error("({}, {}) lies outside a picture of {} x {}", x, y, width, height);
  }
  return pixels[static_cast<size_t>(y) * width + x];
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Bitmap resized(newWidth, newHeight);
  resized.hasAlpha = hasAlpha;
  if (pixels.empty() || resized.pixels.empty()) return resized;
  stbir_resize_uint8(reinterpret_cast<const uint8_t*>(pixels.data()), width, height, 0,
                     reinterpret_cast<uint8_t*>(resized.pixels.data()), newWidth, newHeight, 0, 4);
  return resized;
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  if (!PixelRect{x, y, other.width, other.height}.FitsIn(width, height)) throw Error("The picture does not fit there");
  // A picture may have rows but no width, and At would throw on its first row.
  if (other.pixels.empty()) return;
  for (int row = 0; row < other.height; ++row) std::copy_n(&other.At(0, row), other.width, &At(x, y + row));
}

std::string Bitmap::EncodePng() const {
  std::string file;
  // The flipped rows are a temporary that lives until the call returns. The last 0 tells stb that
  // the rows follow each other without gaps.
  stbi_write_png_to_func(AppendBytes, &file, width, height, 4, RowsToWrite(*this).data(), 0);
  return file;
}

std::string Bitmap::EncodeJpeg(int quality) const {
  std::string file;
  // The JPEG writer ignores alpha. A quality out of range is moved to the nearest end, so 0 counts
  // as 1.
  stbi_write_jpg_to_func(AppendBytes, &file, width, height, 4, RowsToWrite(*this).data(), std::clamp(quality, 1, 100));
  return file;
}

}  // namespace Vell
