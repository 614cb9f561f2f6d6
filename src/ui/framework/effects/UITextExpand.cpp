/*
 * Widens the gaps between a text's characters to use up spare width. `ModifyMesh` divides that
 * width among the open gaps and expresses it in font sizes; `Modify` turns it back into units and
 * shifts the six vertices of each character. The mesh stays as it is when the text is already too
 * wide or has no gap to open.
 */
#include "ui/framework/effects/UITextExpand.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/logging/LogSystem.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/effects/UILetterSpacing.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

bool UITextExpand::IsSkip(int index, int length) const {
  // In a line of 5 characters the gaps are 0 to 3, so -1 becomes -1 + 4 = 3 and -4 becomes 0.
  return std::ranges::any_of(skips, [&](int skip) { return (skip < 0 ? skip + (length - 1) : skip) == index; });
}

void UITextExpand::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
  const Logger& logger = LogSystem::GetLogger("UITextExpand");
  UI::Text* text = GetComponent<UI::Text>();
  if (!text) return logger.LogWarning("LetterSpacing: Missing Text component");
  const UI::RectTransform* rect = GetComponent<UI::RectTransform>();
  if (!rect) return logger.LogWarning("LetterSpacing: Missing RectTransform component");
  const float width = fitWidth > 0 ? fitWidth : rect->LocalRect().width;
  const float extra = width - text->PreferredWidth();
  if (extra < 0) return;
  const int gaps = static_cast<int>(Utf::Length16(text->GetText())) - 1 - static_cast<int>(skips.size());
  if (gaps <= 0) return;
  // Five characters without skips, 100 units to spare and a font size of 20 give 100 / 4 / 20 =
  // 1.25, which `Modify` multiplies by 20 again for 25 units a gap.
  const float spacing = extra / static_cast<float>(gaps) / static_cast<float>(text->FontSize());
  // A font size of 0 divides: there is no size to spread by.
  if (!std::isfinite(spacing)) return;
  ModifyTriangleStream(*this, mesh, [&](std::vector<UI::Vertex>& list) { return Modify(list, *text, spacing); });
}

std::vector<UI::Vertex>* UITextExpand::Modify(std::vector<UI::Vertex>& list, UI::Text& text, float spacing) {
  const float alignment = AlignmentFactor(text.Alignment());
  const float letterOffset = spacing * static_cast<float>(text.FontSize());
  Utf::ToUtf16(text.GetText(), units);
  // Nothing moves until the stream is known to hold the last character that moves, so that a short one stays as it
  // was.
  size_t g = 0;
  std::optional<size_t> last;
  for (size_t start = 0; start <= units.size();) {
    const size_t feed = std::min(units.find(u'\n', start), units.size());
    if (feed > start) last = g + (feed - start) - 1;
    g += feed - start + 1;
    start = feed + 1;
  }
  // Line feeds take up six vertices too. In two lines of two letters the last letter is number 4,
  // so vertex 6 * 4 + 5 = 29 must exist.
  if (last && N * *last + 5 >= list.size()) return nullptr;
  g = 0;
  for (size_t start = 0; start <= units.size();) {
    const size_t feed = std::min(units.find(u'\n', start), units.size());
    const int length = static_cast<int>(feed - start);
    float f = 0;
    for (int j = 0; j < length; ++j, ++g) {
      // At 25 units a gap, five letters without skips move by 0, 25, 50, 75 and 100; an alignment
      // factor of 0.5 takes 0.5 * 25 * 4 = 50 off each, so the line grows evenly both ways.
      const float x = letterOffset * f - alignment * letterOffset * static_cast<float>(length - 1);
      for (size_t index = N * g; index < N * (g + 1); ++index) list[index].position.x += x;
      // Counted after the character has moved, since a skip closes the gap behind it: the next
      // letter then moves just as far.
      if (!IsSkip(j, length)) ++f;
    }
    ++g;
    start = feed + 1;
  }
  return &list;
}

void UITextExpand::Describe(TypeBuilder<UITextExpand>& type) {
  type.Field("fitWidth", &UITextExpand::fitWidth).Field("skips", &UITextExpand::skips);
}

}  // namespace Halcyra
