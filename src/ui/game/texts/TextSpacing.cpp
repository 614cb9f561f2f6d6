/*
 * Spreads a text by shifting each glyph by its index times the spacing, directly on the triangle
 * stream.
 */
#include "ui/game/texts/TextSpacing.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/game/texts/GlyphStream.h"

namespace Halcyra {

using namespace Vell;

void TextSpacing::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0 || mesh.IndexCount() <= 6) return;
  GlyphStream stream(mesh);
  // Glyph 0 stays put; slot 13 belongs to glyph 2 (13 / 6) and moves by two gaps.
  for (int slot = 6; slot < stream.Count(); ++slot) {
    UI::Vertex vertex = stream[slot];
    vertex.position.x += _textSpacing * static_cast<float>(slot / 6);
    stream.Write(slot, vertex);
  }
}

void TextSpacing::Describe(TypeBuilder<TextSpacing>& type) { type.Field("_textSpacing", &TextSpacing::_textSpacing); }

}  // namespace Halcyra
