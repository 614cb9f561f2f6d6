#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Vell {

/// A picture in memory, four bytes to a pixel. Row 0 is the bottom row.
struct Bitmap {
  /// Reads a PNG or JPEG file's bytes. Throws when they are neither, or are damaged.
  static Bitmap Decode(std::string_view bytes);

  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Throws for a place outside the picture.
  Color32& At(int x, int y);
  const Color32& At(int x, int y) const;

  /// The picture at another size, filtered.
  Bitmap Resized(int newWidth, int newHeight) const;

  /// Copies another picture in with its bottom left at a place. It must fit.
  void Paste(const Bitmap& other, int x, int y);

  std::string EncodePng() const;

  /// Quality runs from 1 to 100.
  std::string EncodeJpeg(int quality = 75) const;

  int width = 0;
  int height = 0;
  bool hasAlpha = true;  ///< False when it came from a file without an alpha channel.
  std::vector<Color32> pixels;
};

}  // namespace Vell
