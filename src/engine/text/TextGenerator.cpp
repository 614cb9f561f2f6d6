/*
 * Lays out text in pixels and turns it into four vertices and a caret per UTF-16 unit. LayOut
 * resolves markup into units, breaks them into lines and stacks these; Populate then has
 * BuildQuads place the glyphs in the font's atlas, while the preferred sizes need just the layout.
 * StartLineWalk and ShowsLine apply the same height rule to lines that the caller has broken.
 * These paths share one set of members, so asking for a preferred size or starting a line walk
 * discards the last populated result. Positions have y up and are relative to the pivot.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"
#include "engine/base/Utf.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"

namespace Vell {
namespace {

constexpr int SpacesPerTab = 4;
/// An area that was sized to its text must still hold it after a trip from pixels to units and back.
constexpr float FitTolerance = 0.05f;

// Includes 0, which stands for tag units and second halves of pairs, so these get empty quads and
// no glyph.
bool IsBlank(char32_t character) { return character <= U' ' || character == 0xA0 || IsBreakingSpace(character); }

/// The character that starts at a unit: 0 for the second half of a pair, the replacement character for a lone half.
char32_t CharacterAt(std::u16string_view text, size_t index) {
  const char32_t unit = text[index];
  if (Utf::IsHighSurrogate(unit) && index + 1 < text.size() && Utf::IsLowSurrogate(text[index + 1])) {
    // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (text[index + 1] - 0xDC00);
  }
  if (Utf::IsLowSurrogate(unit) && index > 0 && Utf::IsHighSurrogate(text[index - 1])) return 0;
  return Utf::IsHighSurrogate(unit) || Utf::IsLowSurrogate(unit) ? 0xFFFD : unit;
}

int AdvanceOf(Font& font, char32_t character, int size, FontStyle style) {
  if (character == U'\t') return SpacesPerTab * font.Advance(U' ', size, style);
  if (character < U' ' || character == 0x200B || character == 0xFEFF) return 0;
  return font.Advance(character == 0xA0 ? U' ' : character, size, style);
}

}  // namespace

void TextGenerator::Populate(std::u16string_view text, const TextSettings& settings) {
  if (settings.font && populatedVersion == settings.font->TextureVersion() && settings == used && text == source)
    return;
  LayOut(text, settings);
  if (!used.font) return;
  source = text;
  // Placing a glyph may rebuild the atlas under the quads made before it.
  while (populatedVersion != used.font->TextureVersion()) {
    // The version is noted before the quads are built, so a glyph that raises it causes another
    // pass. This ends because the atlas is cleared at most once a frame and can double just four
    // times, from 256 to 4096.
    populatedVersion = used.font->TextureVersion();
    BuildQuads();
  }
  used.font->Publish();
}

float TextGenerator::PreferredWidth(std::u16string_view text, TextSettings settings) {
  // Without wrapping, size.x is the longest stretch between newlines, in pixels after scaling.
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  LayOut(text, settings);
  return size.x;
}

float TextGenerator::PreferredHeight(std::u16string_view text, TextSettings settings) {
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  LayOut(text, settings);
  return size.y;
}

void TextGenerator::StartLineWalk(std::u16string_view text, const TextSettings& settings) {
  used = settings;
  Invalidate();
  lines.clear();
  vertices.clear();
  carets.clear();
  visibleCount = 0;
  size = {};
  walkDepth = 0;
  walkStarted = false;
  units.clear();
  if (used.font) ReadUnits(text);
}

// Keeps a running depth, so lines must be passed in order after StartLineWalk. The first is shown
// even when it is too tall, as in StackLines.
bool TextGenerator::ShowsLine(int start, int end) {
  if (!used.font) return true;
  const TextLine line = MeasureLine(start, end);
  const bool fits = walkDepth + line.height <= used.extents.y * used.scaleFactor + FitTolerance;
  if (!fits && walkStarted && used.verticalOverflow == VerticalWrapMode::Truncate) return false;
  walkStarted = true;
  walkDepth += std::round(line.height * used.lineSpacing);
  return true;
}

int TextGenerator::LineOf(int index) const {
  const auto after = std::ranges::upper_bound(lines, index, {}, &TextLine::startIndex);
  return std::max(0, static_cast<int>(after - lines.begin()) - 1);
}

int TextGenerator::IndexAt(Vector2 point) const {
  if (carets.empty()) return 0;
  size_t line = 0;
  while (line + 1 < lines.size() && point.y < lines[line + 1].top) ++line;
  // Stops one unit short on a line that is followed by another, since the next index already
  // belongs to that line.
  const int last = line + 1 < lines.size() ? LineEnd(line) - 1 : visibleCount;
  int index = lines[line].startIndex;
  while (index < last && point.x > carets[index].top.x + carets[index].advance / 2) ++index;
  // A hit between the halves of a surrogate pair moves back to its start.
  return index > 0 && index < visibleCount && Utf::IsLowSurrogate(source[index]) &&
                 Utf::IsHighSurrogate(source[index - 1])
             ? index - 1
             : index;
}

void TextGenerator::LayOut(std::u16string_view text, const TextSettings& settings) {
  used = settings;
  Invalidate();
  lines.clear();
  vertices.clear();
  carets.clear();
  visibleCount = 0;
  size = {};
  if (!used.font) return;
  ReadUnits(text);
  StackLines();
}

int TextGenerator::PixelSize(int fontSize) const {
  // Clamped here because AddQuad hands the size straight to Place, which does not clamp. Size 14
  // at a scale of 1.5 gives 21.
  return std::clamp(Math::RoundToInt(static_cast<float>(fontSize) * used.scaleFactor), 1, Font::LargestSize);
}

void TextGenerator::ReadUnits(std::u16string_view text) {
  const UnitStyle plain{.size = used.fontSize, .color = used.color, .style = used.fontStyle};
  const std::vector<UnitStyle>& styles = markup.Read(text, plain, used.richText);
  Font& font = *used.font;
  units.resize(text.size());
  for (size_t index = 0; index < text.size(); ++index) {
    const UnitStyle& style = styles[index];
    const char32_t character = style.isTag ? 0 : CharacterAt(text, index);
    const int pixels = PixelSize(style.size);
    units[index] = {character, pixels, AdvanceOf(font, character, pixels, style.style), style.style, style.color};
  }
}

int TextGenerator::FindLineEnd(int start) const {
  const bool wraps = used.horizontalOverflow == HorizontalWrapMode::Wrap;
  const float room = used.extents.x * used.scaleFactor + FitTolerance;
  const int count = static_cast<int>(units.size());
  int lastBreak = start;
  char32_t previous = 0;
  float width = 0;
  for (int index = start; index < count; ++index) {
    const Unit& unit = units[index];
    if (unit.character == U'\n') return index + 1;
    // Units of 0 leave previous alone, so a break is judged across a tag as if it were not there.
    if (!wraps || unit.character == 0) continue;
    if (previous != 0 && CanBreakBetween(previous, unit.character)) lastBreak = index;
    width += static_cast<float>(unit.advance);
    // Blanks may run past the edge. Requiring a previous character gives a line at least one,
    // without which StackLines would not move on. With room for 50 and advances of 10, "abc def"
    // overflows at "e" and ends before "d", while "abcdefg" is cut before "f".
    if (width > room && previous != 0 && unit.advance > 0 && !IsBreakingSpace(unit.character)) {
      return lastBreak > start ? lastBreak : index;
    }
    previous = unit.character;
  }
  return count;
}

TextLine TextGenerator::MeasureLine(int start, int end) const {
  // A line cut by wrapping leaves its trailing blanks out of the width, so they do not shift
  // centred or right-aligned text. Before a newline or the end of the text they count.
  const bool wrapped = end < static_cast<int>(units.size()) && units[end - 1].character != U'\n';
  int largest = 0;
  float pen = 0;
  float width = 0;
  for (const Unit& unit : std::span(units).subspan(start, end - start)) {
    if (unit.character == 0) continue;
    // The newline's own size matters just on an otherwise empty line.
    if (unit.character != U'\n' || largest == 0) largest = std::max(largest, unit.size);
    pen += static_cast<float>(unit.advance);
    if (!wrapped || !IsBreakingSpace(unit.character)) width = pen;
  }
  if (largest == 0) largest = PixelSize(used.fontSize);
  const auto ascent = static_cast<float>(used.font->Ascent(largest));
  const auto descent = static_cast<float>(used.font->Descent(largest));
  return {.startIndex = start, .height = ascent + descent, .ascent = ascent, .width = width};
}

void TextGenerator::StackLines() {
  const Vector2 area = used.extents * used.scaleFactor;
  const int count = static_cast<int>(units.size());
  float depth = 0;
  for (bool more = true; more;) {
    const int end = FindLineEnd(visibleCount);
    TextLine line = MeasureLine(visibleCount, end);
    const bool fits = depth + line.height <= area.y + FitTolerance;
    if (!fits && !lines.empty() && used.verticalOverflow == VerticalWrapMode::Truncate) break;
    line.top = -depth;
    lines.push_back(line);
    size = {std::max(size.x, line.width), std::max(size.y, depth + line.height)};
    depth += std::round(line.height * used.lineSpacing);
    // A final newline opens one more, empty line, and an empty text still gets one line.
    more = end < count || (end > visibleCount && units[end - 1].character == U'\n');
    visibleCount = end;
  }
  // Aligns the block of lines as a whole. An area 100 high, a pivot of 0.5, a text 40 high and a
  // fraction of 0.5 put the top at 50 - 30 = 20.
  const float top = std::round(area.y * (1 - used.pivot.y) - (area.y - size.y) * VerticalFraction(used.alignment));
  for (TextLine& line : lines) line.top += top;
}

int TextGenerator::LineEnd(size_t line) const {
  return line + 1 < lines.size() ? lines[line + 1].startIndex : visibleCount;
}

void TextGenerator::BuildQuads() {
  vertices.clear();
  carets.clear();
  const float width = used.extents.x * used.scaleFactor;
  Vector2 pen;
  for (size_t number = 0; number < lines.size(); ++number) {
    const TextLine& line = lines[number];
    // The pen starts on the baseline, with x rounded so that glyphs begin on whole pixels.
    pen = {std::round((width - line.width) * HorizontalFraction(used.alignment) - width * used.pivot.x),
           line.top - line.ascent};
    for (int index = line.startIndex; index < LineEnd(number); ++index) {
      AddQuad(units[index], pen, line);
      pen.x += static_cast<float>(units[index].advance);
    }
  }
  // Adds a caret and an empty quad past the last unit, so there are visibleCount + 1 of them.
  // StackLines makes at least one line, which lines.back() relies on.
  AddQuad({.color = used.color}, pen, lines.back());
}

void TextGenerator::AddQuad(const Unit& unit, Vector2 pen, const TextLine& line) {
  // Blanks get a caret and a quad too, so unit i owns vertices 4i to 4i + 3.
  carets.push_back({.top = {pen.x, line.top}, .advance = static_cast<float>(unit.advance)});
  const bool blank = IsBlank(unit.character) || unit.character == 0xFEFF;
  const Glyph glyph = blank ? Glyph{} : used.font->Place(unit.character, unit.size, unit.style);
  const float left = pen.x + static_cast<float>(glyph.minX);
  const float bottom = pen.y + static_cast<float>(glyph.minY);
  const float right = left + static_cast<float>(glyph.width);
  const float top = bottom + static_cast<float>(glyph.height);
  const Rect& uv = glyph.uv;
  vertices.push_back({{left, top}, {uv.x, uv.y + uv.height}, unit.color});
  vertices.push_back({{right, top}, {uv.x + uv.width, uv.y + uv.height}, unit.color});
  vertices.push_back({{right, bottom}, {uv.x + uv.width, uv.y}, unit.color});
  vertices.push_back({{left, bottom}, {uv.x, uv.y}, unit.color});
}

}  // namespace Vell
