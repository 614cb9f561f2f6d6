#pragma once

#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Rect.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra::EmojiTextSpace {

class EmojiText;

/// The rectangles of the button spans of one emoji text, one or more for each button index, rebuilt with its mesh.
class EmojiTextButtonBuilder {
 public:
  static void Describe(Vell::TypeBuilder<EmojiTextButtonBuilder>& type);

  /// A button's rectangle: x is the left edge and y the top edge, in the text's units with y upwards.
  using ButtonRects = Vell::OrderedMap<int, std::vector<Vell::Rect>>;

  /// Adds glyph `g`, from its top left to its bottom right corner in generator pixels, to the rectangles of its button.
  /// False when it has no width or lies in no button span. Glyphs of one index on one line make one rectangle.
  bool AddButtonRect(int g, Vell::Vector2 topLeft, Vell::Vector2 bottomRight, float unitsPerPixel,
                     Vell::Vector2 offset = {});
  /// The first button index whose rectangle, enlarged about its centre by `scale`, holds the point; bounds count.
  std::optional<int> HitTest(Vell::Vector2 localPoint, Vell::Vector2 scale) const;
  void Clear();

  /// Each button index's hit rectangles, one for each line that its span covers.
  const ButtonRects& Rects() const { return buttonRects; }

  int emojiHandleID = -1;        ///< The parse handle of the text that it serves; -1 before.
  Vell::Ref<EmojiText> curText;  ///< The text that it serves.

 private:
  ButtonRects buttonRects;
  Vell::OrderedMap<int, int> lastGlyph;  ///< The glyph that each index's last rectangle ended with.
};

}  // namespace Halcyra::EmojiTextSpace
