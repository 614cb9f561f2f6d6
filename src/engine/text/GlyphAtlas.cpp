/*
 * Packs glyph pictures into a square byte picture, on horizontal shelves of fixed height. Add asks
 * Reserve for a spot, doubles the side through Grow until one is found or the limit is reached,
 * then copies the rows in. Places given out stay right when the atlas grows but mean nothing after
 * Clear.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace Vell {
namespace {

/// Empty pixels between glyphs, so that filtering never shows a neighbour.
constexpr int Gap = 2;
/// Shelf heights are multiples of this, so that glyphs of nearly one height share a shelf.
constexpr int ShelfStep = 4;

}  // namespace

std::optional<GlyphAtlas::Place> GlyphAtlas::Add(const GlyphPicture& picture) {
  std::optional<Place> place = Reserve(picture.width + Gap, picture.height + Gap);
  while (!place && side < LargestSide) {
    Grow();
    place = Reserve(picture.width + Gap, picture.height + Gap);
  }
  if (!place) return std::nullopt;
  for (int row = 0; row < picture.height; ++row) {
    // Turns the picture upside down: at height 10 and y 2, row 0 goes to 11 and row 9 to 2.
    const ptrdiff_t y = place->y + picture.height - 1 - row;
    std::copy_n(picture.pixels + ptrdiff_t{row} * picture.pitch, picture.width, pixels.begin() + y * side + place->x);
  }
  return place;
}

void GlyphAtlas::Clear() {
  shelves.clear();
  std::ranges::fill(pixels, 0);
}

std::optional<GlyphAtlas::Place> GlyphAtlas::Reserve(int width, int height) {
  // Rounds up, so a glyph of 13 rows plus the gap takes 16.
  height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
  auto shelf =
      std::ranges::find_if(shelves, [&](const Shelf& s) { return s.height == height && s.used + width <= side; });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? Gap : shelves.back().y + shelves.back().height;
    if (y + height > side || Gap + width > side) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {.y = y, .height = height, .used = Gap});
  }
  const Place place{shelf->used, shelf->y};
  shelf->used += width;
  return place;
}

void GlyphAtlas::Grow() {
  const ptrdiff_t larger = ptrdiff_t{side} * 2;
  std::vector<uint8_t> grown(static_cast<size_t>(larger * larger));
  // Copied row by row because the stride doubles; a glyph's x and y stay the same.
  for (ptrdiff_t y = 0; y < side; ++y) std::copy_n(pixels.begin() + y * side, side, grown.begin() + y * larger);
  pixels = std::move(grown);
  side *= 2;
}

}  // namespace Vell
