#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/text/Markup.h"

namespace Vell {

class Font;

/// Everything but the text that decides a layout.
struct TextSettings {
  Ref<Font> font;  ///< Without one there are no glyphs.
  Color32 color{255, 255, 255, 255};
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;  ///< In line heights.
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;  ///< The first line is always kept.
  Vector2 extents;                                                 ///< The size of the area, in units.
  Vector2 pivot;          ///< Where in the area the origin lies; (0, 0) is its lower left corner.
  float scaleFactor = 1;  ///< Pixels per unit.

  bool operator==(const TextSettings&) const = default;
};

/// One corner of a glyph's quad.
struct TextVertex {
  Vector2 position;  ///< Whole pixels from the pivot, y up.
  Vector2 uv;
  Color32 color;
};

/// One laid-out line, in pixels.
struct TextLine {
  int startIndex = 0;  ///< Its first code unit.
  float top = 0;
  float height = 0;
  float ascent = 0;
  float width = 0;  ///< Without the blanks at which it was wrapped.
};

/// Where a caret before a code unit stands, in pixels.
struct TextCaret {
  Vector2 top;
  float advance = 0;
};

/// Lays a text out in lines and quads. Positions and counts are in 16-bit code units, lengths in pixels.
///
/// There is one quad for every unit of the lines that are shown, and a last empty one. Corners run clockwise from
/// top left. The quads of blanks, tags, line feeds and the second half of a pair are collapsed to a point.
class TextGenerator {
 public:
  /// Lays the text out; does nothing when text, settings and the font's texture are those of the last call.
  void Populate(std::u16string_view text, const TextSettings& settings);
  /// Makes the next Populate do its work whatever it is given.
  void Invalidate() { populatedVersion = -1; }

  /// The width of the longest line when nothing wraps. It replaces the lines, and leaves no quads.
  float PreferredWidth(std::u16string_view text, TextSettings settings);
  /// The height of all lines at the settings' width. It replaces the lines, and leaves no quads.
  float PreferredHeight(std::u16string_view text, TextSettings settings);

  std::span<const TextVertex> Vertices() const { return vertices; }
  std::span<const TextLine> Lines() const { return lines; }
  /// One for every quad.
  std::span<const TextCaret> Carets() const { return carets; }
  /// The units of the lines that are shown, tags and line feeds included.
  int VisibleCharacterCount() const { return visibleCount; }
  /// The width of the longest line and the height of the lines that are shown.
  Vector2 Size() const { return size; }
  /// Reads a text for a walk over its lines: it leaves no lines and no quads. A caller that breaks lines where it
  /// chooses walks them with `NextLineEnd` and `ShowsLine`, without a layout for every break.
  void StartLineWalk(std::u16string_view text, const TextSettings& settings);
  /// Where a line that starts at that unit ends, as a layout would wrap it: the unit after its last.
  int NextLineEnd(int start) const { return FindLineEnd(start); }
  /// Stacks the next line of the walk, from `start` to before `end`. False when the area's height leaves it out,
  /// as a layout would; the first line is always shown.
  bool ShowsLine(int start, int end);
  /// The line that a unit lies on.
  int LineOf(int index) const;
  /// The caret position nearest to a point.
  int IndexAt(Vector2 point) const;

 private:
  struct Unit {
    char32_t character = 0;  ///< 0 for a unit that shows nothing.
    int size = 0;            ///< Pixels.
    int advance = 0;
    FontStyle style = FontStyle::Normal;
    Color32 color;
  };

  void LayOut(std::u16string_view text, const TextSettings& settings);
  void ReadUnits(std::u16string_view text);
  int FindLineEnd(int start) const;
  TextLine MeasureLine(int start, int end) const;
  void StackLines();
  void BuildQuads();
  void AddQuad(const Unit& unit, Vector2 pen, const TextLine& line);
  int LineEnd(size_t line) const;
  int PixelSize(int fontSize) const;

  std::u16string source;
  TextSettings used;
  int populatedVersion = -1;
  Markup markup;
  std::vector<Unit> units;
  std::vector<TextLine> lines;
  std::vector<TextVertex> vertices;
  std::vector<TextCaret> carets;
  int visibleCount = 0;
  Vector2 size;
  float walkDepth = 0;  ///< Pixels of the lines walked so far.
  bool walkStarted = false;
};

}  // namespace Vell
