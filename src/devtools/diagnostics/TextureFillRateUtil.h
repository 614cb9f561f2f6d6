#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Rect.h"

namespace Vell {
class Texture2D;
}

namespace Halcyra {

/// Finds the part of a DXT5 texture that holds visible pixels, by trimming whole cells off empty margins. Rectangles
/// are in pixels with y growing upwards, as the texture's blocks are stored. A block counts as visible when either of
/// its colour end points times its alpha end point exceeds 5, so opaque black counts as empty.
class TextureFillRateUtil {
 public:
  /// The rectangle that is left once empty margins of cells of (size / `cehckMaxDepth`), at least 3 pixels, are
  /// trimmed, left and right first, then below and above. The whole texture when it is not DXT5; empty for none.
  /// A depth below 1 trims nothing.
  static Vell::Rect GetTextureFillRect(const Vell::Texture2D* texture, int cehckMaxDepth);
  /// Appends the cells along the left and right edges (`isH`) or the lower and upper ones.
  static void CalcCheckRects(const Vell::Rect& rect, std::vector<Vell::Rect>& rects, bool isH, int childRectW,
                             int childRectH);
  /// Whether any of nine points of the cell, at its corners, edge middles and centre, is visible.
  static bool CheckRectIsFillFixel(std::span<const uint8_t> pixels, const Vell::Rect& rect, int texW, int texH);
  /// Whether the block holding that pixel is visible; a place past the data counts as empty.
  static bool ChectPointIsFillFixel(std::span<const uint8_t> pixels, int x, int y, int texW, int texH);
  /// Appends the cells of a grid over the rectangle that lie on its border, each a pixel smaller each way.
  static void SplitCheckAroundRect(const Vell::Rect& rect, std::vector<Vell::Rect>& rects, int childRectWidth,
                                   int childRectHeight, bool isH);
};

}  // namespace Halcyra
