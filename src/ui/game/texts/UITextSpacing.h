#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

/// Widens the gaps between the characters of each line of a text, by an amount chosen by the text's length, and keeps
/// centred and right-aligned lines where they were.
class UITextSpacing : public Vell::UI::MeshEffect {
 public:
  /// The gap for texts of one length.
  struct BindNumSpacing {
    static void Describe(Vell::TypeBuilder<BindNumSpacing>& type);

    int textNum = 0;        ///< A text length, in 16-bit units.
    float textSpacing = 0;  ///< The extra gap after each character, in the text's units, for a text of that length.
  };

  /// One line of the text, in stream slots.
  struct Line {
    /// A line of `length` characters from a slot on.
    Line(int startVertexIndex, int length);

    int StartVertexIndex;
    int EndVertexIndex;  ///< Inclusive.
    int VertexCount;
  };

  static void Describe(Vell::TypeBuilder<UITextSpacing>& type);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;

 private:
  float _textSpacing = 1;  ///< The gap for texts of any other length.
  /// The gaps by text length; a text whose length none names takes `_textSpacing`.
  std::vector<BindNumSpacing> set_spacing;
  float _spacingValue = 0;  ///< The gap of the current pass.
  std::vector<Line> lines;  ///< Kept between passes.
  std::u16string units;
};

}  // namespace Halcyra
