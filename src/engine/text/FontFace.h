#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/text/TextStyle.h"

namespace Vell {

/// A glyph's coverage picture, rows from the top. Its pixels stay valid until the face draws another glyph.
struct GlyphPicture {
  int left = 0;  ///< From the pen to the first column.
  int top = 0;   ///< From the baseline up to the first row.
  int width = 0;
  int height = 0;
  int pitch = 0;
  const uint8_t* pixels = nullptr;
};

/// The outlines of one font file. Sizes and results are in pixels.
class FontFace {
 public:
  /// Reads a font file's bytes; throws when they are no scalable font.
  static std::shared_ptr<FontFace> FromBytes(std::string bytes);
  /// The system's font with Latin and Chinese glyphs; throws when it is not installed.
  static std::shared_ptr<FontFace> System();

  ~FontFace();

  std::string FamilyName() const;
  bool Has(char32_t character) const;
  /// From the baseline up to the top of a line.
  int Ascent(int size) const;
  /// From the baseline down to the bottom of a line.
  int Descent(int size) const;
  /// How far the pen moves. A character that the face lacks has the advance of its "missing" box.
  int Advance(char32_t character, int size, FontStyle style);
  GlyphPicture Draw(char32_t character, int size, FontStyle style);

 private:
  struct Native;

  FontFace();
  bool Load(char32_t character, int size);

  std::unique_ptr<Native> native;
};

}  // namespace Vell
