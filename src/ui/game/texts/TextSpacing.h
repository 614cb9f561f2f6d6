#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace Halcyra {

/// Widens the gaps between the characters of a text by a fixed amount: glyph q moves right by q gaps. Lines and
/// alignment are not considered.
class TextSpacing : public Vell::UI::MeshEffect {
 public:
  static void Describe(Vell::TypeBuilder<TextSpacing>& type);

  void ModifyMesh(Vell::UI::VertexBuilder& mesh) override;

 private:
  float _textSpacing = 1;  ///< The extra gap a character, in the text's units.
};

}  // namespace Halcyra
