#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell::UI {
class Text;
}

namespace Halcyra {

/// Where a line stays put when it grows: 0 for the left anchors, 0.5 for the centred ones and 1 for the right ones.
float AlignmentFactor(Vell::TextAnchor anchor);

/// Widens or narrows the gaps between the letters of a text, line by line, keeping each line on its anchor. Rich-text
/// tags take no letter position.
class UILetterSpacing : public Vell::UI::MeshEffect {
 public:
  /// The rich-text tags, as a pattern.
  static constexpr std::string_view RegexTags =
      "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";
  /// Stream vertices a character.
  static constexpr int N = 6;

  /// One tag found in a text, in 16-bit units.
  struct TagMatch {
    int index = 0;
    int length = 0;

    bool operator==(const TagMatch&) const = default;
  };

  static void Describe(Vell::TypeBuilder<UILetterSpacing>& type);

  /// The tags of a text, in order and without overlaps, and its length without them.
  static std::vector<TagMatch> GetRegexMatchedTags(std::u16string_view text, int& lengthWithoutTags);

  /// The extra gap a letter, in font sizes.
  float Spacing() const { return spacing; }
  void SetSpacing(float value);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// Moves the letters of the text's laid-out lines; when the stream runs out first, the moves made so far stay.
  std::vector<Vell::UI::Vertex>& Modify(std::vector<Vell::UI::Vertex>& list, Vell::UI::Text& text, float spacing);

 private:
  static void FindTags(std::u16string_view text, std::vector<TagMatch>& found);

  float spacing = 0;
  // Kept between rebuilds so that they allocate nothing.
  std::u16string units;
  std::u16string line;
  std::vector<TagMatch> tags;
};

}  // namespace Halcyra
