/*
 * Turns marked-up text into a row of text objects by adding up glyph advances and cutting where
 * the room of the row runs out. AddText scans the text and passes each finished piece, through
 * CutPiece or directly, to AddTextObject, which gets an object from NewPiece, puts it under the
 * flow layout and lists it for Clear. Text and other objects share the running estimate
 * lastRowWidth, which UpdateRowLastWidth raises and the next cut test reads. The template must be
 * set before text is added; the flow layout is looked up on first use.
 */
#include "ui/framework/richtext/RichTextFlow.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/framework/layout/FlowLayout.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

/// The advance of a character, with a warning when the font has no glyph for it.
int AdvanceOf(Font& font, char32_t character, int size, FontStyle style) {
  if (!font.HasCharacter(character)) {
    std::string shown;
    Utf::Append(shown, character);
    Log::Warning(Format("Can not get character info: {0}, {1}", shown, font.FamilyName()));
  }
  // A missing glyph is only reported; whatever advance the font gives for it still counts.
  return font.Advance(character, size, style);
}

}  // namespace

FlowLayout& RichTextFlow::Flow() {
  if (!rectTransform) rectTransform = &RectTransform::Of(GetGameObject());
  if (!flowLayout) flowLayout = FindFlowLayout();
  if (!flowLayout) throw Error("{} has no flow layout on its object", GetGameObject().Name());
  return *flowLayout;
}

void RichTextFlow::AddText(std::string_view text) {
  FlowLayout& flow = Flow();
  if (!textPrefab) throw Error("{} has no text template", GetGameObject().Name());
  const Text& prefab = *textPrefab;
  const Ref<Font> font = prefab.GetFont();
  const int size = prefab.FontSize();
  const FontStyle style = prefab.GetFontStyle();
  // Requested in the size and style that AdvanceOf asks for below, so that a font which makes its
  // glyphs on demand has them ready.
  font->RequestCharacters(text, size, style);
  const float rowRoom = flow.WorkingRowWidth();

  // The piece holds text and tags, while the width counts glyph advances only. A piece of nothing
  // but tags therefore has width 0, and AddTextObject drops it.
  std::string piece;
  int width = 0;
  std::string openTag;
  std::string openName;
  size_t position = 0;
  while (position < text.size()) {
    const char unit = text[position];
    if (unit == '\n') {
      // A line feed adds its line break even when the piece before it is empty, so two in a row
      // give two line breaks.
      CutPiece(piece, width, openTag, openName, true);
      ++position;
      continue;
    }
    // A "<" at the very end of the text, or one without a later ">", leaves this at npos and is
    // measured like other characters.
    const size_t close = unit == '<' && position + 1 < text.size() ? text.find('>', position + 1) : std::string::npos;
    if (close != std::string::npos) {
      if (text[position + 1] == '/') {
        piece.append("</").append(text.substr(position + 2, close - position - 2)).append(">");
        openTag.clear();
        openName.clear();
      } else {
        openTag = text.substr(position + 1, close - position - 1);
        // The closing tag needs the bare name: "color=#ff0000" gives "color". A tag without "=" is
        // its own name, since substr then takes the whole string.
        openName = openTag.substr(0, openTag.find('='));
        piece.append("<").append(openTag).append(">");
      }
      position = close + 1;
      continue;
    }
    const size_t start = position;
    // Next moves the position past the whole character, so the bytes from start up to it are
    // copied unbroken below.
    const char32_t character = Utf::Next(text, position);
    const int advance = AdvanceOf(*font, character, size, style);
    // The room is what earlier pieces and objects leave over. A row that they fill exactly counts
    // as a new, empty one.
    float room = rowRoom - lastRowWidth;
    if (rules.approximateRoom ? Math::Approximately(room, 0) : room == 0) {
      lastRowWidth = 0;
      room = rowRoom;
    }
    // The cut comes before the character is added, so the character that does not fit opens the
    // next piece. With room 100 and width 90, an advance of 9 stays and one of 10 cuts. A
    // character wider than the whole row is still added after the cut, so the scan always moves
    // on.
    if (room <= static_cast<float>(width + advance)) CutPiece(piece, width, openTag, openName, false);
    piece.append(text.substr(start, position - start));
    width += advance;
  }
  // The rest is counted into lastRowWidth, so a later AddText or AddObject goes on in the same
  // row.
  if (!piece.empty()) AddTextObject(piece, width);
}

// With the tag "color=red" open, the piece "<color=red>Hello" is emitted as
// "<color=red>Hello</color>" and the next one starts as "<color=red>". The width restarts at 0
// because tags take no room.
void RichTextFlow::CutPiece(std::string& piece, int& width, const std::string& openTag, const std::string& openName,
                            bool newLine) {
  if (!openName.empty()) piece.append("</").append(openName).append(">");
  AddTextObject(piece, width);
  // Must follow AddTextObject, which adds the width of the piece to the row just ended.
  lastRowWidth = 0;
  if (newLine) AddNewLine();
  piece = openTag.empty() ? std::string() : "<" + openTag + ">";
  width = 0;
}

Text& RichTextFlow::NewPiece() {
  const Text& prefab = *textPrefab;
  if (const Ref<GameObject> cached = Cache().PopPool(RichTextCache::TextItemName)) {
    if (Text* text = cached->GetComponent<Text>()) {
      // The cache serves each group of the class, and their templates may differ, so a cached
      // piece takes these settings from this group's template.
      text->GetRectTransform().SetSizeDelta(prefab.GetRectTransform().SizeDelta());
      text->SetFontSize(prefab.FontSize());
      text->SetAlignment(prefab.Alignment());
      text->SetFont(prefab.GetFont());
      return *text;
    }
    // An object that bears the name but has no text component cannot serve as a piece; a fresh
    // copy replaces it.
    Destroy(cached);
  }
  const Ref<Text> copy = Instantiate(textPrefab, &GetTransform());
  GameObject& object = copy->GetGameObject();
  // The cache recognises pieces by this name; under another one PushPool would not keep the copy.
  object.SetName(std::string(RichTextCache::TextItemName));
  // A template kept as an inactive child of the group must not hide its copies.
  object.SetActive(true);
  return *copy;
}

void RichTextFlow::AddTextObject(const std::string& text, int width) {
  if (text.empty() || width <= 0) return;
  FlowLayout& flow = Flow();
  if (!textPrefab) throw Error("{} has no text template", GetGameObject().Name());
  Text& piece = NewPiece();
  // The rectangle has the template's size, not that of the text. Overflow keeps a longer piece on
  // one line instead of wrapping or clipping it.
  piece.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  piece.SetVerticalOverflow(VerticalWrapMode::Overflow);
  piece.SetText(text);
  piece.GetTransform().SetParent(&flow.GetTransform(), false);
  childrens.emplace_back(&piece.GetGameObject());
  UpdateRowLastWidth(static_cast<float>(width));
}

void RichTextFlow::UpdateRowLastWidth(float width) {
  if (!flowLayout) flowLayout = FindFlowLayout();
  if (!flowLayout) return;
  // With spacing 5 and a row of 300, a width of 120 after 100 gives 225. After 250 it would give
  // 375, so the item is taken to start a new row and the estimate becomes 120.
  lastRowWidth += flowLayout->Spacing().x + width;
  if (lastRowWidth > flowLayout->WorkingRowWidth()) lastRowWidth = width;
}

// With a row of 300 of which the layout has used 180, the break gets a width of 119.999. The small
// deduction keeps it from exceeding the row through rounding, and the lower bound of 0 covers a
// row that is already overfull.
void RichTextFlow::AddNewLine() {
  FlowLayout& flow = Flow();
  Ref<GameObject> line = Cache().PopPool(RichTextCache::NewLineName);
  if (!line) {
    line = Create<GameObject>(std::string(RichTextCache::NewLineName));
    RectTransform::Of(*line);
  }
  // A reused line break keeps its one layout element; only its width changes.
  line->GetOrAddComponent<LayoutElement>().SetPreferredWidth(
      std::max(flow.WorkingRowWidth() - flow.LastRowWidth() - 0.001f, 0.0f));
  line->GetTransform().SetParent(&flow.GetTransform(), false);
  childrens.push_back(line);
}

// The object must not be null. Its width is the larger of its rectangle's and its label's: a
// rectangle of 80 with a label whose advances add up to 90 counts as 100, since 10 is added to the
// label.
void RichTextFlow::AddObject(const Ref<GameObject>& object) {
  FlowLayout& flow = Flow();
  GameObject& added = *object;
  added.GetTransform().SetParent(&flow.GetTransform(), false);
  const RectTransform* rect = RectTransform::From(&added.GetTransform());
  float width = rect ? rect->SizeDelta().x : 0;
  if (const Text* label = added.GetComponentInChildren<Text>()) width = std::max(width, GetTextBtnWidth(*label, 10));
  // Under this rule the object stays in the flow but is not listed, so Clear leaves it there.
  if (width <= 0 && !rules.listsObjectsWithoutWidth) return;
  childrens.push_back(object);
  if (width > 0) UpdateRowLastWidth(width);
}

// Skips tags by the same test as AddText, so markup adds nothing to the sum. The text is measured
// as a single line.
float RichTextFlow::GetTextBtnWidth(const Text& text, float startWidth) {
  const Ref<Font> font = text.GetFont();
  const std::string& content = text.GetText();
  const int size = text.FontSize();
  const FontStyle style = text.GetFontStyle();
  font->RequestCharacters(content, size, style);
  int total = 0;
  size_t position = 0;
  while (position < content.size()) {
    if (content[position] == '<' && position + 1 < content.size()) {
      const size_t close = content.find('>', position + 1);
      if (close != std::string::npos) {
        position = close + 1;
        continue;
      }
    }
    total += AdvanceOf(*font, Utf::Next(content, position), size, style);
  }
  return startWidth + static_cast<float>(total);
}

void RichTextFlow::Clear() {
  if (Cache().HasPool()) {
    Cache().PushPool(childrens);
  } else {
    // The member is emptied before the loop, so code that runs during the destruction finds no
    // half-cleared list.
    for (const Ref<GameObject>& child : std::exchange(childrens, {})) {
      if (!child) continue;
      child->GetTransform().SetParent(nullptr, false);
      Destroy(child);
    }
  }
  if (!flowLayout) flowLayout = FindFlowLayout();
  // AddNewLine reads this value from the layout; left as it was, a break added right after Clear
  // would be measured against the old row.
  if (flowLayout) flowLayout->SetLastRowWidth(0);
  lastRowWidth = 0;
}

void RichTextFlow::Describe(TypeBuilder<RichTextFlow>& type) {
  type.Unnamed()
      .Field("textPrefab", &RichTextFlow::textPrefab)
      .Method("AddText", &RichTextFlow::AddText)
      .Method("AddNewLine", &RichTextFlow::AddNewLine)
      .Method("AddObject", &RichTextFlow::AddObject)
      .Method("Clear", &RichTextFlow::Clear);
}

RichTextCache& RichTextGroup::SharedCache() {
  // The local type gives this class a singleton of its own, so its pool is not mixed with that of
  // another class built on RichTextFlow.
  struct Shared : Singleton<Shared> {
    RichTextCache cache;
  };
  return Shared::Instance().cache;
}

void RichTextGroup::ClearPool() { SharedCache().ClearPool(); }

FlowLayout* RichTextGroup::FindFlowLayout() const { return GetComponent<FlowLayoutGroup>(); }

void RichTextGroup::Describe(TypeBuilder<RichTextGroup>& type) {
  type.Static("SetPool", &RichTextGroup::SetPool).Static("ClearPool", &RichTextGroup::ClearPool);
}

}  // namespace Halcyra
