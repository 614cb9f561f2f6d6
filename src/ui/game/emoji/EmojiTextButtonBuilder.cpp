/*
 * Gathers the glyphs of button spans into rectangles for each button index, and finds the index
 * under a point. Glyphs have to come in text order, since AddButtonRect either widens the newest
 * rectangle of an index or starts another. Clear belongs before a new layout, or its glyphs could
 * join on to old rectangles.
 */
#include "ui/game/emoji/EmojiTextButtonBuilder.h"

#include "ui/game/emoji/EmojiText.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;

bool EmojiTextButtonBuilder::AddButtonRect(int g, Vector2 topLeft, Vector2 bottomRight, float unitsPerPixel,
                                           Vector2 offset) {
  if (!(bottomRight.x - topLeft.x > 0)) return false;
  int buttonIndex = -1;
  if (!EmojiTextUtil::TryGetButtonIndex(emojiHandleID, g, buttonIndex)) return false;
  // The offset is added after scaling, so it is in the text's units, not in generator pixels.
  const Rect rect{topLeft.x * unitsPerPixel + offset.x, topLeft.y * unitsPerPixel + offset.y,
                  (bottomRight.x - topLeft.x) * unitsPerPixel, (topLeft.y - bottomRight.y) * unitsPerPixel};
  std::vector<Rect>& rects = buttonRects[buttonIndex];
  int& last = lastGlyph[buttonIndex];
  // A span that resumes later (a second span of the index, or the next line) is tested against where the index's
  // last rectangle ended, not against the glyph just before.
  if (!rects.empty() && EmojiTextUtil::IsSameLine(emojiHandleID, g, last)) {
    Rect& joined = rects.back();
    // Runs from the joined left edge to the new glyph's right edge, which also covers gaps: a
    // rectangle at x 10, joined by a glyph from 35 to 45, becomes 35 wide.
    joined.width = rect.x + rect.width - joined.x;
    if (rect.height > joined.height) {
      joined.height = rect.height;
      joined.y = rect.y;
    }
  } else {
    rects.push_back(rect);
  }
  last = g;
  return true;
}

std::optional<int> EmojiTextButtonBuilder::HitTest(Vector2 localPoint, Vector2 scale) const {
  for (const auto& [index, rects] : buttonRects) {
    for (const Rect& rect : rects) {
      // dx and dy are measured from the enlarged rectangle's top left corner: at width 40 and
      // scale 1.5 the left edge moves out by 10, and dx may reach 60.
      const float dx = localPoint.x - rect.x + (scale.x - 1) * rect.width / 2;
      const float dy = localPoint.y - rect.y - (scale.y - 1) * rect.height / 2;
      if (dx >= 0 && dx <= rect.width + (scale.x - 1) * rect.width && dy <= 0 &&
          -dy <= rect.height + (scale.y - 1) * rect.height) {
        return index;
      }
    }
  }
  return std::nullopt;
}

void EmojiTextButtonBuilder::Clear() {
  buttonRects.clear();
  lastGlyph.clear();
}

void EmojiTextButtonBuilder::Describe(TypeBuilder<EmojiTextButtonBuilder>& type) {
  type.ReadOnly("emojiHandleID", &EmojiTextButtonBuilder::emojiHandleID)
      .Property("curText", [](const EmojiTextButtonBuilder& builder) { return builder.curText; })
      .Property("buttonRects", [](const EmojiTextButtonBuilder& builder) { return builder.Rects(); })
      .Alias("EmojiTextSpace.EmojiTextButtonBuilder");
}

}  // namespace Halcyra::EmojiTextSpace
