#pragma once

#include <string>

#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

/// Lays a text out in vertical columns of as many characters as fit the rectangle's height, column after column from
/// the left or from the right; a line feed starts a new column. Runs of digits may share one row.
class VirticalText : public Vell::UI::MeshEffect {
 public:
  /// Which way the columns follow each other.
  enum class PosType {
    leftToRight = 0,  ///< The first column at the left.
    righTotLeft = 1,  ///< The first column at the right.
  };

  static void Describe(Vell::TypeBuilder<VirticalText>& type);

  /// Moves every glyph quad to its place in the columns. Without a text it does nothing.
  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;

 private:
  float spacing = 1;                           ///< Row pitch, in font sizes.
  PosType orientation = PosType::leftToRight;  ///< Whether the columns run from the left or from the right.
  bool isNumNeedInLine = false;                ///< A digit followed by digits and points shares one row.
  // Recomputed on every pass.
  float lineSpacing = 1;  ///< Column pitch.
  float textSpacing = 1;  ///< Row pitch.
  float xOffset = 0;      ///< Half the rectangle's width less half a font size: where the outer column sits.
  float yOffset = 0;      ///< Half the rectangle's height less half a font size: where the first row sits.
  std::u16string units;   ///< Kept between passes.
};

}  // namespace Halcyra
