#pragma once

#include <span>

#include "engine/text/TextGenerator.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Halcyra::EmojiTextSpace {

class EmojiText;

/// Gathers the glyphs of underline spans during one mesh build of an emoji text, and draws a line under each run of
/// them on one line. There is one for all texts: mesh builds run one after another.
class EmojiTextUnderLineBuilder {
 public:
  /// Empties the run; the next underlined glyph gives its colour.
  static void Reset();
  /// Adds the glyph whose quad ends at vertex `i` of the text's glyph vertices; false when it is not underlined.
  /// Draws the run's line before the glyph that ends it, and before the first glyph of the next line.
  static bool AddUnderLine(Vell::UI::VertexBuilder& builder, std::span<const Vell::TextVertex> vertices, int i,
                           EmojiText& text);

 private:
  static void CreateLine(Vell::UI::VertexBuilder& builder, EmojiText& text);
};

}  // namespace Halcyra::EmojiTextSpace
