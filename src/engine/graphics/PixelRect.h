#pragma once

namespace Vell {

/// A rectangle of whole pixels, measured from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  /// Whether it lies within a picture of this size.
  bool FitsIn(int outerWidth, int outerHeight) const {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= outerWidth - x && height <= outerHeight - y;
  }

  bool operator==(const PixelRect&) const = default;
};

}  // namespace Vell
