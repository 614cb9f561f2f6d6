/*
 * Wraps one FreeType face and turns characters into pixel advances and coverage pictures. Advance
 * and Draw both go through Load, which sets the size and leaves the outline in the face's single
 * glyph slot; Draw then thickens, slants and renders it there. Since the slot is shared, a picture
 * must be used before the next Advance or Draw on the same face.
 */
#include "engine/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"

namespace Vell {
namespace {

constexpr const char* SystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// How much wider a bold glyph's strokes are, in 64ths of a pixel.
int BoldGrowth(int size) { return std::max(32, size * 64 / 28); }

// Rounds to the nearest pixel: 1900 units at size 20 with 2048 units per em give 18.55, so 19. An
// em of 0 counts as 1 to avoid a division by zero.
int Scaled(int fontUnits, int size, int unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(fontUnits) * size / std::max(1, unitsPerEm)));
}

}  // namespace

struct FontFace::Native {
  // Frees the face along with the library, and runs before bytes is destroyed, which the face
  // still reads.
  ~Native() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string bytes;  ///< FreeType reads from them for as long as the face lives.
  int size = 0;
};

FontFace::FontFace() : native(std::make_unique<Native>()) {
  if (FT_Init_FreeType(&native->library) != 0) throw Error("FreeType cannot start");
}

// Defined here because Native is incomplete in the header.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::FromBytes(std::string bytes) {
  std::shared_ptr<FontFace> result(new FontFace);
  Native& native = *result->native;
  // The bytes must be in their final place before FreeType is given their address.
  native.bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(native.bytes.data());
  if (FT_New_Memory_Face(native.library, data, static_cast<FT_Long>(native.bytes.size()), 0, &native.face) != 0 ||
      !FT_IS_SCALABLE(native.face)) {
    throw Error("The file is not a TrueType or OpenType font");
  }
  return result;
}

std::shared_ptr<FontFace> FontFace::System() {
  std::shared_ptr<FontFace> result(new FontFace);
  if (FT_New_Face(result->native->library, SystemFontPath, 0, &result->native->face) != 0) {
    throw Error("The default font {} cannot be read; install fonts-wqy-microhei", SystemFontPath);
  }
  return result;
}

std::string FontFace::FamilyName() const { return native->face->family_name ? native->face->family_name : ""; }

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(native->face, character) != 0; }

int FontFace::Ascent(int size) const { return Scaled(native->face->ascender, size, native->face->units_per_EM); }

int FontFace::Descent(int size) const { return Scaled(-native->face->descender, size, native->face->units_per_EM); }

bool FontFace::Load(char32_t character, int size) {
  if (size != native->size) {
    if (FT_Set_Pixel_Sizes(native->face, 0, static_cast<FT_UInt>(size)) != 0) return false;
    native->size = size;
  }
  // Light hinting puts horizontal strokes on the pixel grid and leaves the glyphs' widths alone.
  return FT_Load_Char(native->face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) == 0 &&
         native->face->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

int FontFace::Advance(char32_t character, int size, FontStyle style) {
  if (!Load(character, size)) return 0;
  const FT_Pos advance = native->face->glyph->advance.x;
  // Advances are in 64ths of a pixel, and adding 32 rounds to the nearest: 930 gives 15, or 16 in
  // bold at size 28, where the growth is 64. Characters without an advance, such as combining
  // marks, gain none.
  return static_cast<int>((advance + (IsBold(style) && advance > 0 ? BoldGrowth(size) : 0) + 32) / 64);
}

GlyphPicture FontFace::Draw(char32_t character, int size, FontStyle style) {
  if (!Load(character, size)) return {};
  FT_GlyphSlot slot = native->face->glyph;
  if (IsBold(style)) FT_Outline_EmboldenXY(&slot->outline, BoldGrowth(size), BoldGrowth(size) / 3);
  if (IsItalic(style)) {
    constexpr FT_Fixed One = 0x10000;
    // Shifts a point right by a fifth of its height: 20 pixels up moves it by 4.
    const FT_Matrix slant{One, One / 5, 0, One};
    FT_Outline_Transform(&slot->outline, &slant);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  return {.left = slot->bitmap_left,
          .top = slot->bitmap_top,
          .width = static_cast<int>(slot->bitmap.width),
          .height = static_cast<int>(slot->bitmap.rows),
          .pitch = slot->bitmap.pitch,
          .pixels = slot->bitmap.buffer};
}

}  // namespace Vell
