#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/object/Object.h"
#include "engine/text/GlyphAtlas.h"

namespace Vell {

class Texture2D;

/// A glyph's place beside the pen, in pixels with y up from the baseline, and its place in the font's texture.
struct Glyph {
  int advance = 0;
  int minX = 0;
  int minY = 0;
  int width = 0;
  int height = 0;
  Rect uv;
};

/// A font asset. It draws glyphs into its texture as texts ask for them.
class Font final : public Object {
 public:
  static constexpr int LargestSize = 500;  ///< Pixels; larger sizes are drawn at this one.

  static void Describe(TypeBuilder<Font>& type);

  /// The built-in font, with Latin and Chinese glyphs.
  static Ref<Font> Default();
  /// Makes a font of a TrueType or OpenType file's bytes; throws when they are neither.
  static Ref<Font> FromBytes(std::string bytes);
  /// Raised when a font's texture has grown or started afresh, which voids the coordinates given out before.
  static Event<Ref<Font>>& TextureRebuilt();

  explicit Font(std::shared_ptr<FontFace> face);

  /// The family that the font file names, such as "Noto Sans"; empty when it names none.
  std::string FamilyName() const { return face->FamilyName(); }
  /// Whether the font has a glyph for the code point; a missing one is drawn as nothing.
  bool HasCharacter(char32_t character) const { return face->Has(character); }
  int Ascent(int size) const { return face->Ascent(size); }
  int Descent(int size) const { return face->Descent(size); }
  /// How many pixels the pen moves for a character. It leaves the texture alone.
  int Advance(char32_t character, int size, FontStyle style = FontStyle::Normal);
  /// A character's glyph, put into the texture if it is not there yet; nothing when the font lacks it.
  std::optional<Glyph> FindGlyph(char32_t character, int size, FontStyle style = FontStyle::Normal);
  /// Puts the glyphs of a UTF-8 text into the texture ahead of their use.
  void RequestCharacters(std::string_view text, int size, FontStyle style = FontStyle::Normal);

  /// The glyph texture: white, with the coverage as alpha. It stays the same object when it is rebuilt.
  Ref<Texture2D> GetTexture();
  /// Counts the rebuilds of the texture.
  int TextureVersion() const { return version; }

 private:
  friend class TextGenerator;

  struct Entry {
    Glyph glyph;
    int placedInVersion = -1;
    std::optional<GlyphAtlas::Place> place;
  };

  Entry& EntryOf(char32_t character, int size, FontStyle style);
  /// The glyph, or the "missing" box, in the atlas. Publish follows a run of these calls.
  const Glyph& Place(char32_t character, int size, FontStyle style);
  /// False, leaving the glyph without a picture, when there is no room.
  bool Pack(Entry& entry, const GlyphPicture& picture);
  /// Brings the texture up to date and announces a rebuild.
  void Publish();

  std::shared_ptr<FontFace> face;
  GlyphAtlas atlas;
  std::unordered_map<uint64_t, Entry> entries;
  Ref<Texture2D> texture;
  int version = 0;
  int announcedVersion = 0;
  int64_t lastClearFrame = -1;
  bool textureStale = true;
};

}  // namespace Vell
