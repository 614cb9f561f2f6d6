/*
 * Moves a text's glyph quads one by one into a grid of columns and rows laid around the origin.
 * ModifyMesh derives the pitches and outer offsets from the font size and the rectangle, then
 * walks the characters with a running row count, which division by the rows in a column turns into
 * column and place. Line feeds and digit runs change how that count advances. Quad n must belong
 * to character n of the text, since one index serves for both.
 */
#include "ui/game/texts/VirticalText.h"

#include "engine/base/Math.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool IsDigitOrPoint(char16_t unit) { return unit == u'.' || Utf::IsDecimalDigit(unit); }

/// Moves a glyph quad so that the middle of its first and third corners lies on `centre`.
void PlaceQuad(UI::VertexBuilder& mesh, int quad, Vector2 centre) {
  const std::span<UI::Vertex> vertices = mesh.Vertices();
  const auto first = static_cast<size_t>(4 * quad);
  // A character whose quad the mesh does not hold is passed over.
  if (first + 3 >= vertices.size()) return;
  const Vector3 middle = (vertices[first].position + vertices[first + 2].position) / 2;
  const Vector3 move = Vector3(centre.x, centre.y, 0) - middle;
  for (size_t index = first; index < first + 4; ++index) vertices[index].position += move;
}

}  // namespace

void VirticalText::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled()) return;
  UI::Text* text = GetComponent<UI::Text>();
  if (!text) return;
  const auto fontSize = static_cast<float>(text->FontSize());
  const auto halfFont = static_cast<float>(text->FontSize() / 2);
  const Vector2 sizeDelta = GetRectTransform().SizeDelta();
  lineSpacing = text->LineSpacing() * fontSize;
  // With a spacing of 1 and font size 24 the row pitch is 24, so a height of 100 holds 4 rows.
  textSpacing = spacing * fontSize;
  xOffset = sizeDelta.x / 2 - halfFont;
  yOffset = sizeDelta.y / 2 - halfFont;
  // Characters a column; a rectangle lower than one row, or a row pitch of nothing, still holds one.
  int rows = textSpacing > 0 ? Math::ToInt(sizeDelta.y / textSpacing) : 1;
  if (rows < 1) rows = 1;
  const int count = text->Generator().VisibleCharacterCount();
  if (count < 1) return;
  Utf::ToUtf16(text->GetText(), units);

  int row = 0;
  int newlineColumns = 0;
  int wrappedColumns = 0;
  int groupEnd = -1;
  int groupExtra = 0;
  bool inGroup = false;
  float dx = 0;
  float dy = 0;
  // An index outside the text reads as a null unit; a negative one becomes a huge size_t and fails
  // the same test.
  const auto unitAt = [&](int index) {
    return static_cast<size_t>(index) < units.size() ? units[static_cast<size_t>(index)] : u'\0';
  };
  for (int index = 0; index < count; ++index) {
    const char16_t unit = unitAt(index);
    if (unit == u'\n') {
      // A line feed right after a column has filled up adds no column of its own.
      const bool justFilled = row >= 1 && row % rows == 0 && unitAt(index - 1) != u'\n';
      if (!justFilled) {
        // With 4 rows, a line feed after 6 characters books one filled column here and one for
        // itself, so the next character starts column 2.
        wrappedColumns += row / rows;
        row = 0;
        ++newlineColumns;
      }
    }
    if (isNumNeedInLine) {
      dy = 0;
      if (index <= groupEnd) {
        inGroup = index != groupEnd;
        dx = (static_cast<float>(groupEnd - index) - static_cast<float>(groupExtra) * 0.5F) * fontSize * 0.5F;
        // dy is taken off y, so a point within a digit run sits lower than the digits.
        if (unit == u'.') dy = halfFont - 2;
      } else if (Utf::IsDecimalDigit(unit)) {
        int next = index + 1;
        while (next < count && IsDigitOrPoint(unitAt(next))) ++next;
        // For "123" at font size 20 this is 2, and dx runs 10, 0, -10: the digits stand 10 left of
        // the column's middle, on it, and 10 right of it.
        groupExtra = next - (index + 1);
        groupEnd = index + groupExtra;
        inGroup = groupExtra != 0;
        dx = (static_cast<float>(groupEnd - index) - static_cast<float>(groupExtra) * 0.5F) * fontSize * 0.5F;
      } else {
        inGroup = false;
        dx = 0;
        groupExtra = 0;
      }
    }
    const int column = newlineColumns + wrappedColumns + row / rows;
    const int place = row % rows;
    const float y = yOffset - static_cast<float>(place) * textSpacing - dy;
    // At width 200 and font size 20 the first column is centred at -90 from the left, or at 90
    // from the right.
    float x = orientation == PosType::leftToRight ? static_cast<float>(column) * lineSpacing - xOffset
                                                  : xOffset - static_cast<float>(column) * lineSpacing;
    x -= dx;
    PlaceQuad(mesh, index, {x, y});
    // A line feed takes no row, and a digit run takes one, counted at its last character.
    if (unit != u'\n' && !inGroup) ++row;
  }
}

void VirticalText::Describe(TypeBuilder<VirticalText>& type) {
  RegisterEnum<PosType>({{"leftToRight", PosType::leftToRight}, {"righTotLeft", PosType::righTotLeft}});
  TypeBuilder<PosType>().ScriptName("VirticalText.PosType");
  type.Field("spacing", &VirticalText::spacing)
      .Field("orientation", &VirticalText::orientation)
      .Field("isNumNeedInLine", &VirticalText::isNumNeedInLine)
      .Field("lineSpacing", &VirticalText::lineSpacing)
      .Field("textSpacing", &VirticalText::textSpacing)
      .Field("xOffset", &VirticalText::xOffset)
      .Field("yOffset", &VirticalText::yOffset);
}

}  // namespace Halcyra
