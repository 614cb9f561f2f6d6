#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/graphics/VertexBuilder.h"

namespace Vell::UI {
class Text;
}

namespace Halcyra {

/// Spreads the letters of a text so that its lines fill a width: every gap that is not skipped opens by the same
/// amount.
class UITextExpand : public Vell::UI::MeshEffect {
 public:
  /// Stream vertices a character.
  static constexpr int N = 6;

  static void Describe(Vell::TypeBuilder<UITextExpand>& type);

  /// Whether the gap after character `index` of a line of `length` characters stays closed. A negative skip counts from
  /// the end: -1 is the last gap.
  bool IsSkip(int index, int length) const;

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;
  /// The same list with the letters of each line moved apart by `spacing` font sizes a gap; none, which leaves the mesh
  /// as it is, when the stream runs out before the text.
  std::vector<Vell::UI::Vertex>* Modify(std::vector<Vell::UI::Vertex>& list, Vell::UI::Text& text, float spacing);

 private:
  /// The width to fill; not above 0 takes the rectangle's width.
  float fitWidth = -1;
  /// Gaps that stay closed, by the character before them.
  std::vector<int> skips;
  std::u16string units;  ///< Kept between rebuilds.
};

}  // namespace Halcyra
