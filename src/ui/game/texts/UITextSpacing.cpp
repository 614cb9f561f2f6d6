/*
 * Widens a text line by line on its triangle stream. ModifyMesh picks the gap from the text's
 * length, splits the text at line feeds into slot ranges, and moves glyphs right by their index
 * within the line. Centred and right-aligned lines are then shifted back as a whole, by how far
 * the widening moved their middle or their end. The ranges fit only a mesh with one quad for each
 * 16-bit unit, line feeds included, in text order.
 */
#include "ui/game/texts/UITextSpacing.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/game/texts/GlyphStream.h"

namespace Halcyra {

using namespace Vell;

namespace {

bool IsCentred(TextAnchor anchor) {
  return anchor == TextAnchor::UpperCenter || anchor == TextAnchor::MiddleCenter || anchor == TextAnchor::LowerCenter;
}

bool IsRight(TextAnchor anchor) {
  return anchor == TextAnchor::UpperRight || anchor == TextAnchor::MiddleRight || anchor == TextAnchor::LowerRight;
}

/// Moves every slot of a line that the stream has.
void Shift(GlyphStream& stream, const UITextSpacing::Line& line, const Vector3& offset) {
  for (int slot = line.StartVertexIndex; slot <= line.EndVertexIndex && slot < stream.Count(); ++slot) {
    UI::Vertex vertex = stream[slot];
    vertex.position += offset;
    stream.Write(slot, vertex);
  }
}

}  // namespace

// Three characters from slot 12 cover slots 12 to 29. A length of 0 ends one slot before its
// start, so loops over the line do nothing.
UITextSpacing::Line::Line(int startVertexIndex, int length)
    : StartVertexIndex(startVertexIndex), EndVertexIndex(startVertexIndex + 6 * length - 1), VertexCount(6 * length) {}

void UITextSpacing::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
  UI::Text* text = GetComponent<UI::Text>();
  if (!text) return Log::Error("Missing Text component");
  Utf::ToUtf16(text->GetText(), units);
  _spacingValue = _textSpacing;
  // The first record that matches wins; the length compared includes line feeds.
  for (const BindNumSpacing& record : set_spacing) {
    if (record.textNum == static_cast<int>(units.size())) {
      _spacingValue = record.textSpacing;
      break;
    }
  }

  // One line a part between line feeds; each but the last counts its line feed's quad, and so does a single line.
  lines.clear();
  size_t partCount = 1;
  for (const char16_t unit : units) partCount += unit == u'\n' ? 1 : 0;
  size_t start = 0;
  for (size_t part = 0; part < partCount; ++part) {
    const size_t feed = std::min(units.find(u'\n', start), units.size());
    const int length = static_cast<int>(feed - start);
    // For "ab", a line feed and "cd", the lines are slots 0 to 17 and 18 to 29. A lone "ab" also
    // claims 0 to 17, though it has 12 slots, so the loops below stop at the stream's end as well.
    const int first = lines.empty() ? 0 : lines.back().EndVertexIndex + 1;
    const bool lastOfSeveral = partCount > 1 && part + 1 == partCount;
    lines.emplace_back(first, lastOfSeveral ? length : length + 1);
    start = feed + 1;
  }

  GlyphStream stream(mesh);
  const TextAnchor anchor = text->Alignment();
  for (const Line& line : lines) {
    Vector3 before;      // S: the line's first position, as it was
    Vector3 after;       // S': the same, widened
    Vector3 lastBefore;  // P
    Vector3 lastAfter;   // P'
    for (int slot = line.StartVertexIndex; slot <= line.EndVertexIndex && slot < stream.Count(); ++slot) {
      UI::Vertex vertex = stream[slot];
      const Vector3 position = vertex.position;
      // Zero stands for not set yet, so a vertex at the origin is passed over and the next one is
      // taken.
      if (IsZero(before)) before = position;
      if (slot != 0) {
        // In a line that starts at slot 18, slot 31 is in glyph 2 and moves by two gaps.
        vertex.position.x = position.x + _spacingValue * static_cast<float>((slot - line.StartVertexIndex) / 6);
      }
      if (IsZero(after)) after = vertex.position;
      stream.Write(slot, vertex);
      lastBefore = position;
      lastAfter = vertex.position;
    }
    if (IsCentred(anchor)) {
      // If the ends 0 and 20 became 0 and 30, the middle went from 10 to 15, and the line moves by
      // -5.
      Shift(stream, line, (before + lastBefore) / 2 - (after + lastAfter) / 2);
    } else if (IsRight(anchor)) {
      // The same line aligned right moves by 20 - 30 = -10, which puts its end back.
      Shift(stream, line, lastBefore - lastAfter);
    }
  }
}

void UITextSpacing::BindNumSpacing::Describe(TypeBuilder<BindNumSpacing>& type) {
  type.Field("textNum", &BindNumSpacing::textNum).Field("textSpacing", &BindNumSpacing::textSpacing);
}

void UITextSpacing::Describe(TypeBuilder<UITextSpacing>& type) {
  type.Field("_textSpacing", &UITextSpacing::_textSpacing)
      .Field("set_spacing", &UITextSpacing::set_spacing)
      .Field("_spacingValue", &UITextSpacing::_spacingValue);
}

}  // namespace Halcyra
