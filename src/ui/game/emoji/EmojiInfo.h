#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {
class Text;
}

namespace Halcyra::EmojiTextSpace {

/// One entry of the emoji table: where the emoji's picture lies in the emoji atlas and how it is drawn.
struct EmojiInfo {
  static void Describe(Vell::TypeBuilder<EmojiInfo>& type);

  /// All fields zero: what a query answers when a glyph is no emoji.
  static const EmojiInfo Empty;

  bool IsNormalEmoji() const { return (advanced & 1) != 0; }
  bool IsBigEmoji() const { return (advanced & 2) != 0; }
  /// A long emoji is one strip drawn over `emojiCount` placeholder cells.
  bool IsLongEmoji() const { return (advanced & 4) != 0; }
  /// Drawn at the font's size whatever the scales say.
  bool IsIgnoreScale() const { return (advanced & 8) != 0; }

  bool operator==(const EmojiInfo&) const = default;

  float x = 0;         ///< Lower left corner of the first cell in the atlas, in texture coordinates (0..1).
  float y = 0;         ///< The same corner's height in the atlas, in texture coordinates (0..1).
  float size_x = 0;    ///< The cell's width in texture coordinates.
  float size_y = 0;    ///< The cell's height in texture coordinates.
  int emojiCount = 0;  ///< Cells of a long emoji; read for long emoji only.
  int advanced = 0;    ///< Bit flags: 1 normal, 2 big, 4 long, 8 ignore scale.
};

/// What one parse needs to know of the text that will show it.
struct EmojiTextSetting {
  static void Describe(Vell::TypeBuilder<EmojiTextSetting>& type);

  int fontSize = 14;          ///< Pixels; an emoji of a scaled kind is drawn at floor(scale × fontSize).
  float emojiScale = 1;       ///< Scale of normal emoji; 1 writes no size tag.
  float bigEmojiScale = 1;    ///< Scale of big emoji.
  float longEmojiScale = 1;   ///< Scale of long emoji.
  float workingRowWidth = 0;  ///< Width in units that long emoji are kept from wrapping in.
  /// The text whose generator and settings lay the display text out to keep long emoji on one line; without one,
  /// no line breaks are inserted.
  Vell::Ref<Vell::UI::Text> text;
};

}  // namespace Halcyra::EmojiTextSpace
