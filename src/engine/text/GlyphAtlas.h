#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/text/FontFace.h"

namespace Vell {

/// A square coverage picture that glyphs are packed into, shelf by shelf. Rows run from the bottom.
class GlyphAtlas {
 public:
  static constexpr int FirstSide = 256;
  static constexpr int LargestSide = 4096;

  /// The lower left pixel of a packed glyph.
  struct Place {
    int x = 0;
    int y = 0;
  };

  /// Packs a glyph, doubling the atlas as often as that takes; nothing when the largest atlas is full.
  /// Glyphs keep their pixels when the atlas grows.
  std::optional<Place> Add(const GlyphPicture& picture);
  /// Forgets every glyph and keeps the size.
  void Clear();

  int Side() const { return side; }
  std::span<const uint8_t> Pixels() const { return pixels; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  std::optional<Place> Reserve(int width, int height);
  void Grow();

  int side = FirstSide;
  std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t{FirstSide} * FirstSide);
  std::vector<Shelf> shelves;
};

}  // namespace Vell
