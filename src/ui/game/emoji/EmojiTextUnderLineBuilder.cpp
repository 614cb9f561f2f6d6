/*
 * Turns the underlined glyphs of a text into flat bars in its mesh. After a Reset the glyphs have
 * to arrive in ascending order: each is looked up by its span and appended to a run held in one
 * shared state, and the run is drawn when its span ends or the layout wraps. Whether two glyphs
 * share a line comes from the generator lent to the handle, so it has to stay lent for the whole
 * pass. Positions stay in generator pixels until the corners of the quad are made.
 */
#include "ui/game/emoji/EmojiTextUnderLineBuilder.h"

#include <array>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Singleton.h"
#include "engine/text/Font.h"
#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;

namespace {

struct UnderLineState {
  float height = 0;  ///< The tallest glyph of the run, in generator pixels.
  Color32 curLineColor{255, 255, 255, 255};
  bool lineColorDirty = true;
  std::vector<Rect> lineRectDir;  ///< The run's glyphs: x, top, width, height in generator pixels.
  int curEmojiHandleID = -1;
};

UnderLineState& State() { return Singleton<UnderLineState>::Instance(); }

}  // namespace

void EmojiTextUnderLineBuilder::Reset() {
  UnderLineState& state = State();
  state.lineRectDir.clear();
  state.height = 0;
  state.lineColorDirty = true;
  state.curEmojiHandleID = -1;
}

bool EmojiTextUnderLineBuilder::AddUnderLine(UI::VertexBuilder& builder, std::span<const TextVertex> vertices, int i,
                                             EmojiText& text) {
  UnderLineState& state = State();
  const int handle = text.EmojiHandleID();
  // Vertex i is the last of its quad, so i = 7 gives glyph 1, with vertices 4, 5 and 6 as its
  // first three corners.
  const int g = i / 4;
  int lineIndex = -1;
  if (!EmojiTextUtil::TryGetUnderLineIndex(handle, g, lineIndex)) return false;
  state.curEmojiHandleID = handle;
  const TextVertex& topLeft = vertices[static_cast<size_t>(i - 3)];
  const TextVertex& topRight = vertices[static_cast<size_t>(i - 2)];
  const TextVertex& bottomRight = vertices[static_cast<size_t>(i - 1)];
  if (state.lineColorDirty) {
    state.curLineColor = topLeft.color;
    state.lineColorDirty = false;
  }
  const float h = topRight.position.y - bottomRight.position.y;
  if (state.lineRectDir.empty()) {
    state.height = h;
  } else if (EmojiTextUtil::IsSameLine(handle, g, g - 1)) {
    state.height = std::max(state.height, h);
  } else {
    // The span goes on past a wrap: the finished line is drawn but the colour is kept, so each
    // part of a wrapped span has the colour of its first glyph.
    CreateLine(builder, text);
    state.lineRectDir.clear();
    state.height = h;
  }
  state.lineRectDir.push_back({topLeft.position.x, topLeft.position.y, topRight.position.x - topLeft.position.x, h});
  int nextLine = -1;
  // Looking one glyph ahead closes the run at the last glyph of its span; two adjoining spans have
  // different indices and so get separate bars.
  if (EmojiTextUtil::TryGetUnderLineIndex(handle, g + 1, nextLine) && nextLine == lineIndex) return true;
  CreateLine(builder, text);
  state.lineRectDir.clear();
  state.lineColorDirty = true;
  return true;
}

void EmojiTextUnderLineBuilder::CreateLine(UI::VertexBuilder& builder, EmojiText& text) {
  UnderLineState& state = State();
  if (state.lineRectDir.empty()) return;
  const Rect& first = state.lineRectDir.front();
  const Rect& last = state.lineRectDir.back();
  const float left = first.x;
  const float width = last.x + last.width - left;
  const Rect* tallest = &first;
  for (const Rect& rect : state.lineRectDir) {
    if (rect.height > tallest->height) tallest = &rect;
  }
  const float tall = tallest->height;
  const float y = tallest->y;
  const float pixelsPerUnit = text.PixelsPerUnit();
  const int pixelSize =
      std::clamp(Math::RoundToInt(static_cast<double>(text.FontSize()) * pixelsPerUnit), 1, Font::LargestSize);
  const std::optional<Glyph> bar = text.GetFont()->FindGlyph(U'_', pixelSize, text.GetFontStyle());
  if (!bar) return;
  // With Under mode, a tallest glyph at y 30 and 20 high, no offsets, a scale of 1 and a bar 2
  // high, top is 10 and bottom is 8, which become 5 and 4 at 2 pixels per unit.
  const float drop = text.GetLineMode() == LineMode::Middle  ? -0.5f * tall
                     : text.GetLineMode() == LineMode::Under ? -tall
                                                             : 0;
  float top = y + drop + text.LineOffset();
  if (text.IsTextOffect()) top += text.TextOffectLine();
  const float bottom = top - text.LineScale() * static_cast<float>(bar->height);
  const float u = 1 / pixelsPerUnit;
  const Vector2 offset = text.roundingOffset;
  const auto corner = [&](float x, float cornerY) {
    UI::Vertex vertex;
    vertex.position = {x * u + offset.x, cornerY * u + offset.y, 0};
    vertex.color = state.curLineColor;
    return vertex;
  };
  builder.AddQuad(
      std::array{corner(left, top), corner(left + width, top), corner(left + width, bottom), corner(left, bottom)});
}

}  // namespace Halcyra::EmojiTextSpace
