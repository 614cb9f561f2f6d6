#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/TextStyle.h"

namespace Vell {

/// How one code unit of a text looks.
struct UnitStyle {
  int size = 14;  ///< Before any scaling.
  Color32 color;
  FontStyle style = FontStyle::Normal;
  bool isTag = false;  ///< Part of a tag, and so not shown.
};

/// Reads the rich-text tags <b>, <i>, <size=N>, <color=C> and <material=N>, the last without effect.
/// A tag counts only together with its closing tag; any other "<" is an ordinary character.
class Markup {
 public:
  /// The style of every unit of the text; valid until the next call. A colour tag's alpha multiplies the plain one.
  const std::vector<UnitStyle>& Read(std::u16string_view text, const UnitStyle& plain, bool richText);

 private:
  enum class Kind { Bold, Italic, Size, Color, Material, Count };

  struct Tag {
    Kind kind = Kind::Bold;
    bool closes = false;
    bool matched = false;
    size_t start = 0;
    size_t end = 0;
    std::u16string_view value;
  };

  void FindTags(std::u16string_view text);
  void MatchTags();
  static UnitStyle Apply(const Tag& tag, UnitStyle style, const UnitStyle& plain);

  std::vector<Tag> tags;
  std::vector<size_t> openTags;
  std::vector<UnitStyle> outerStyles;
  std::vector<UnitStyle> styles;
};

}  // namespace Vell
