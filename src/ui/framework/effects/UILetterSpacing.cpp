/*
 * Shifts the letters of a laid-out text sideways to change the gaps between them. Modify walks the
 * lines of the text generator and keeps a running index g of the character's place in the vertex
 * stream, tags included, and an index p of the letter's place in its line, tags left out. FindTags
 * supplies the tags for rich text. The work buffers are members that each call overwrites.
 */
#include "ui/framework/effects/UILetterSpacing.h"

#include <algorithm>

#include "core/logging/LogSystem.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "ui/framework/effects/UIVertexListPool.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// The length of the tag that starts at `start`, tried in the order of the pattern; 0 for none.
int TagAt(std::u16string_view text, size_t start) {
  static constexpr std::u16string_view Whole[] = {u"<b>", u"</b>", u"<i>", u"</i>"};
  static constexpr std::u16string_view Opened[] = {u"<size=", u"<color=", u"<material="};
  static constexpr std::u16string_view Closing[] = {u"</size>", u"</color>", u"</material>"};
  const std::u16string_view rest = text.substr(start);
  for (const std::u16string_view tag : Whole) {
    if (rest.starts_with(tag)) return static_cast<int>(tag.size());
  }
  for (size_t kind = 0; kind < 3; ++kind) {
    // The value may be empty, but the bracket has to close on the same line: "<size=20>" gives 9,
    // while "<size=20" followed by a line break is no tag and keeps its letter positions.
    if (rest.starts_with(Opened[kind])) {
      // The shortest value that reaches a ">" on the same line.
      for (size_t end = Opened[kind].size(); end < rest.size() && rest[end] != u'\n'; ++end) {
        if (rest[end] == u'>') return static_cast<int>(end + 1);
      }
    }
    if (rest.starts_with(Closing[kind])) return static_cast<int>(Closing[kind].size());
  }
  return 0;
}

void MoveCharacter(std::vector<UI::Vertex>& list, size_t character, float x) {
  for (size_t index = UILetterSpacing::N * character; index < UILetterSpacing::N * (character + 1); ++index) {
    list[index].position.x += x;
  }
}

}  // namespace

float AlignmentFactor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5F;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1;
    default:
      return 0;
  }
}

void UILetterSpacing::FindTags(std::u16string_view text, std::vector<TagMatch>& found) {
  found.clear();
  for (size_t start = 0; start < text.size();) {
    const int length = TagAt(text, start);
    if (length == 0) {
      ++start;
      continue;
    }
    found.push_back({static_cast<int>(start), length});
    // Going on behind the tag keeps the matches from overlapping.
    start += static_cast<size_t>(length);
  }
}

std::vector<UILetterSpacing::TagMatch> UILetterSpacing::GetRegexMatchedTags(std::u16string_view text,
                                                                            int& lengthWithoutTags) {
  std::vector<TagMatch> found;
  FindTags(text, found);
  // For "<b>Hi</b>" the 9 units lose 3 and 4 for the tags, which leaves 2.
  lengthWithoutTags = static_cast<int>(text.size());
  for (const TagMatch& tag : found) lengthWithoutTags -= tag.length;
  return found;
}

void UILetterSpacing::SetSpacing(float value) {
  if (Assign(spacing, value)) SetVerticesDirty();
}

void UILetterSpacing::ModifyMesh(UI::VertexBuilder& mesh) {
  if (!IsActiveAndEnabled() || mesh.VertexCount() == 0) return;
  UI::Text* text = GetComponent<UI::Text>();
  // The mesh stays as it came, and the warning is repeated at each rebuild while the text is
  // missing.
  if (!text) return LogSystem::GetLogger("UILetterSpacing").LogWarning("LetterSpacing: Missing Text component");
  ModifyTriangleStream(*this, mesh, [&](std::vector<UI::Vertex>& list) { return &Modify(list, *text, spacing); });
}

std::vector<UI::Vertex>& UILetterSpacing::Modify(std::vector<UI::Vertex>& list, UI::Text& text, float spacing) {
  const TextGenerator& layout = text.Generator();
  // Line starts, tag positions and stream places are all counted in 16-bit units, so the text is
  // converted before any of them is used.
  Utf::ToUtf16(text.GetText(), units);
  const std::span<const TextLine> lines = layout.Lines();
  const int visible = layout.VisibleCharacterCount();
  // A spacing of 0.1 at font size 30 widens each gap by 3.
  const float letterOffset = spacing * static_cast<float>(text.FontSize());
  const float alignment = AlignmentFactor(text.Alignment());
  const bool rich = text.RichText();
  int g = 0;
  for (size_t number = 0; number < lines.size(); ++number) {
    // Negative starts are raised to 0 before the cast, which would otherwise make them huge; the
    // upper bound keeps substr within the text.
    const size_t start = std::min(static_cast<size_t>(std::max(lines[number].startIndex, 0)), units.size());
    const size_t end =
        number + 1 < lines.size()
            ? std::clamp(static_cast<size_t>(std::max(lines[number + 1].startIndex, 0)), start, units.size())
            : units.size();
    const std::u16string_view whole = std::u16string_view(units).substr(start, end - start);
    const int left = visible - g;
    // A line that the last one's shortening has already used up ends the walk.
    if (left < 0) return list;
    line.assign(whole);
    int length = static_cast<int>(line.size());
    // A line that runs past the visible characters is cut to those left plus one space. If the
    // walk gets through it, g ends one past the visible count and the next line stops the loop.
    if (length > left) {
      line.resize(static_cast<size_t>(left));
      line.push_back(u' ');
      length = left + 1;
    }
    tags.clear();
    if (rich) {
      FindTags(line, tags);
      for (const TagMatch& tag : tags) length -= tag.length;
    }
    // One closing space or line break does not count towards the width when the line is aligned.
    const int trailing = !whole.empty() && (whole.back() == u' ' || whole.back() == u'\n') ? 1 : 0;
    if (line.empty()) continue;
    // For a centred "abc" with a line break and a letterOffset of 2, length is 4 and trailing 1,
    // so base is 0.5 * 2 * (1 - 3) = -2. The letters move by -2, 0 and 2, and the middle stays
    // put.
    const float base = alignment * letterOffset * static_cast<float>(trailing - (length - 1));
    size_t tag = 0;
    int p = 0;
    for (int c = 0; c < static_cast<int>(line.size()); ++c, ++g, ++p) {
      // Jumps to the last unit of the tag and takes p back by one, which the loop's step restores.
      // In "<b>A" the A is thus reached with g = 3 but p = 0, and so moves by base alone.
      if (rich && tag < tags.size() && tags[tag].index == c) {
        c += tags[tag].length - 1;
        g += tags[tag].length - 1;
        --p;
        ++tag;
      }
      // Checks the last of the character's six vertices: a stream of 12 has room for g = 0 and 1,
      // and g = 2 ends the walk.
      if (static_cast<size_t>(N) * static_cast<size_t>(g) + 5 >= list.size()) return list;
      MoveCharacter(list, static_cast<size_t>(g), base + letterOffset * static_cast<float>(p));
    }
  }
  return list;
}

void UILetterSpacing::Describe(TypeBuilder<UILetterSpacing>& type) { type.Field("spacing", &UILetterSpacing::spacing); }

}  // namespace Halcyra
