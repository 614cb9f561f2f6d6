/*
 * Shrinks a texture's rectangle by reading the end points in its raw DXT5 blocks, without decoding
 * any pixel. Each round lists the cells along two opposite edges, probes nine points in each, and
 * maps every point to its 16-byte block. The horizontal pass runs first, and the vertical pass
 * then looks only at the columns that are left.
 */
#include "devtools/diagnostics/TextureFillRateUtil.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Texture2D.h"

namespace Halcyra {

using namespace Vell;

namespace {

// A DXT5 block covers 4 by 4 pixels in 16 bytes: 8 bytes of alpha, then 8 of colour.
constexpr int blockSize = 4;
constexpr int blockBytes = 16;
constexpr int smallestCell = 3;
constexpr unsigned visibleProduct = 5;

// Reads a 16-bit number with its low byte first: the bytes 0x34 0x12 give 0x1234. The caller must
// have checked that both bytes exist.
uint16_t Word(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

bool AnyFilled(std::span<const uint8_t> pixels, std::span<const Rect> cells, int texW, int texH) {
  return std::ranges::any_of(
      cells, [&](const Rect& cell) { return TextureFillRateUtil::CheckRectIsFillFixel(pixels, cell, texW, texH); });
}

}  // namespace

Rect TextureFillRateUtil::GetTextureFillRect(const Texture2D* texture, int cehckMaxDepth) {
  if (!texture) return {};
  const int width = texture->Width();
  const int height = texture->Height();
  Rect rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  if (texture->Format() != TextureFormat::DXT5) return rect;

  // A depth below 1 would divide by zero; it trims nothing, as a depth of 1 does.
  const int depth = std::max(cehckMaxDepth, 1);
  // With a depth of 8, a texture of 256 by 128 gets cells of 32 by 16.
  int cellW = width / depth;
  int cellH = height / depth;
  // One side that is too small resets both: 64 by 16 at depth 8 gives 8 by 2, which becomes 3 by
  // 3.
  if (cellW < smallestCell || cellH < smallestCell) cellW = cellH = smallestCell;
  const auto stepW = static_cast<float>(cellW);
  const auto stepH = static_cast<float>(cellH);
  const std::span<const uint8_t> pixels = texture->RawData();

  std::vector<Rect> cells;
  // More than two cells must be left, so the width stays above 0 after a trim. With cells of 32
  // and empty margins, 256 goes to 192, 128 and 64, and stops there.
  while (rect.width > 2 * stepW) {
    // The cell list is only ever appended to, so the last round's cells must go first.
    cells.clear();
    CalcCheckRects(rect, cells, true, cellW, cellH);
    // Both sides are trimmed together, so one visible cell on either side ends this pass for both.
    // The vertical pass still follows.
    if (AnyFilled(pixels, cells, width, height)) break;
    rect.x += stepW;
    rect.width -= 2 * stepW;
  }
  while (rect.height > 2 * stepH) {
    cells.clear();
    CalcCheckRects(rect, cells, false, cellW, cellH);
    if (AnyFilled(pixels, cells, width, height)) return rect;
    rect.y += stepH;
    rect.height -= 2 * stepH;
  }
  return rect;
}

void TextureFillRateUtil::CalcCheckRects(const Rect& rect, std::vector<Rect>& rects, bool isH, int childRectW,
                                         int childRectH) {
  const auto cellW = static_cast<float>(childRectW);
  const auto cellH = static_cast<float>(childRectH);
  if (isH) {
    // Only whole cells are listed: a height of 70 with cells of 16 gives 4 on each side.
    const int count = Math::ToInt(rect.height) / childRectH;
    for (const float x : {rect.x, rect.XMax() - cellW}) {
      for (int index = 0; index < count; ++index) {
        rects.emplace_back(x, rect.y + cellH * static_cast<float>(index), cellW, cellH);
      }
    }
  } else {
    const int count = Math::ToInt(rect.width) / childRectW;
    for (const float y : {rect.y, rect.YMax() - cellH}) {
      for (int index = 0; index < count; ++index) {
        rects.emplace_back(rect.x + cellW * static_cast<float>(index), y, cellW, cellH);
      }
    }
  }
}

bool TextureFillRateUtil::CheckRectIsFillFixel(std::span<const uint8_t> pixels, const Rect& rect, int texW, int texH) {
  const float middleX = rect.x + rect.width / 2;
  const float middleY = rect.y + rect.height / 2;
  const std::array<Vector2, 9> probes{{{rect.x, rect.y},
                                       {rect.x, rect.YMax()},
                                       {rect.XMax(), rect.YMax()},
                                       {rect.XMax(), rect.y},
                                       {rect.x, middleY},
                                       {rect.XMax(), middleY},
                                       {middleX, rect.y},
                                       {middleX, rect.YMax()},
                                       {middleX, middleY}}};
  return std::ranges::any_of(probes, [&](Vector2 point) {
    return ChectPointIsFillFixel(pixels, Math::ToInt(point.x), Math::ToInt(point.y), texW, texH);
  });
}

bool TextureFillRateUtil::ChectPointIsFillFixel(std::span<const uint8_t> pixels, int x, int y, int texW, int texH) {
  // Probes at a cell's far edge lie at x + width, which is 256 for the last cell of a texture 256
  // wide, and are pulled back to 255. The inner max keeps the upper bound from falling below the
  // lower one, which std::clamp does not allow.
  x = std::clamp(x, 0, std::max(texW - 1, 0));
  y = std::clamp(y, 0, std::max(texH - 1, 0));
  // Blocks are stored row by row. In a texture 256 wide, pixel (10, 5) is in block 1 * 64 + 2 =
  // 66, at byte 1056.
  const size_t block =
      static_cast<size_t>(y / blockSize) * static_cast<size_t>(texW / blockSize) + static_cast<size_t>(x / blockSize);
  const size_t offset = block * blockBytes;
  if (offset + blockBytes > pixels.size()) return false;
  const unsigned alpha0 = pixels[offset];
  const unsigned alpha1 = pixels[offset + 1];
  // The two alpha end points are bytes 0 and 1; the two colour end points follow the alpha half,
  // at bytes 8 and 10.
  const unsigned color0 = Word(pixels, offset + 8);
  const unsigned color1 = Word(pixels, offset + 10);
  return color0 * alpha0 > visibleProduct || color1 * alpha1 > visibleProduct;
}

void TextureFillRateUtil::SplitCheckAroundRect(const Rect& rect, std::vector<Rect>& rects, int childRectWidth,
                                               int childRectHeight, bool /*isH*/) {
  const auto cellW = static_cast<float>(childRectWidth);
  const auto cellH = static_cast<float>(childRectHeight);
  const int columns = Math::ToInt(rect.width / cellW);
  const int rows = Math::ToInt(rect.height / cellH);
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // Skips inner cells. A rectangle of 64 by 64 with cells of 16 has a 4 by 4 grid, of which 12
      // cells are kept, each 15 by 15. A grid of one row or one column is all border.
      if (column != 0 && column != columns - 1 && row != 0 && row != rows - 1) continue;
      rects.emplace_back(rect.x + cellW * static_cast<float>(column), rect.y + cellH * static_cast<float>(row),
                         cellW - 1, cellH - 1);
    }
  }
}

}  // namespace Halcyra
