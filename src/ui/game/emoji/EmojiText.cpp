/*
 * Turns marked-up text into a mesh of letters, emoji, underlines and clickable spans. Setting the
 * text stores the raw string, parses it into the display text plus glyph records kept under this
 * object's handle, and then fits the rectangle to the result. The mesh build lays the display text
 * out, lines its quads up with the glyph numbers of the parse, and draws glyph by glyph while
 * gathering the button rectangles that later clicks are tested against. The handle is taken in
 * OnCreate and given back in OnDestroy, and parsing and drawing depend on it in between.
 */
#include "ui/game/emoji/EmojiText.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/base/Utf.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScreenPoints.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/game/emoji/EmojiInfo.h"
#include "ui/game/emoji/EmojiTextUnderLineBuilder.h"
#include "ui/game/emoji/EmojiTextUtil.h"

namespace Halcyra::EmojiTextSpace {

using namespace Vell;

namespace {

/// The class-level state of emoji texts.
struct EmojiTextState {
  bool drawRect = false;
  Ref<Material> material;  ///< Of the texts that name none.
  /// The generator's quads of one mesh build, four corners a glyph, glyph by glyph.
  std::vector<TextVertex> glyphs;
  // Scratch of CalculateRect, kept here so that its capacity is reused from one measurement to the
  // next.
  std::u16string measured;
};

EmojiTextState& State() { return Singleton<EmojiTextState>::Instance(); }

/// The display text without "</size>" and "<size=N>" tags, for measuring the height of the glyphs alone.
void StripSizeTags(std::u16string_view text, std::u16string& out) {
  out.clear();
  constexpr std::u16string_view close = u"</size>";
  constexpr std::u16string_view open = u"<size=";
  for (size_t i = 0; i < text.size();) {
    const std::u16string_view rest = text.substr(i);
    if (rest.starts_with(close)) {
      i += close.size();
      continue;
    }
    if (rest.starts_with(open)) {
      // The tag counts only with at least one digit followed directly by the closing bracket. For
      // "<size=20>" end goes from 6 to 8 and i moves on by 9; "<size=>" and "<size=2x>" are copied
      // as ordinary text.
      size_t end = open.size();
      while (end < rest.size() && rest[end] >= u'0' && rest[end] <= u'9') ++end;
      if (end > open.size() && end < rest.size() && rest[end] == u'>') {
        i += end + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
}

/// Lines up the generator's quads with the glyph indices of the parse: quad g of the result is glyph g. The generator
/// gives a quad to every unit of the laid-out text, tags and line feeds too, and stops at the last line shown.
void CompactGlyphs(const TextGenerator& generator, int handleID, std::vector<TextVertex>& glyphs) {
  glyphs.clear();
  const std::span<const TextVertex> vertices = generator.Vertices();
  // The last quad is never counted as a shown unit: 40 vertices give at most 9. Without vertices
  // the limit is -1, so add refuses every unit.
  const int shownUnits = std::min(generator.VisibleCharacterCount(), static_cast<int>(vertices.size() / 4) - 1);
  // Copies the four corners of one laid-out unit, or answers false when the unit is not shown,
  // which is how both loops below know where to stop.
  const auto add = [&](int unit) {
    if (unit < 0 || unit >= shownUnits) return false;
    const auto first = vertices.begin() + static_cast<ptrdiff_t>(unit) * 4;
    glyphs.insert(glyphs.end(), first, first + 4);
    return true;
  };
  if (!EmojiTextUtil::HasEmojiLookUp()) {
    // Without a table the text shows as written: every quad is a glyph.
    for (int unit = 0; add(unit); ++unit) {
    }
    return;
  }
  const EmojiTextUtil::EmojiTextHandle* handle = EmojiTextUtil::Handle(handleID);
  if (!handle) return;
  // The parse recorded these positions before it inserted line feeds ahead of long emoji, so each
  // needs its line offset: a break put before unit 5 moves that unit to 6. Positions rise along
  // the map, so the first one not shown ends the loop, and the quads kept are an unbroken run from
  // glyph 0.
  for (const int position : handle->indexMap) {
    if (!add(position + EmojiTextUtil::GetLineOffset(handleID, position))) break;
  }
}

}  // namespace

// Made on first use and then shared, so a change to this material shows on all texts that use it.
Ref<Material> EmojiText::DefaultEmojiMaterial() {
  Ref<Material>& material = State().material;
  if (!material) material = Material::New(Shader::Find("UI/EmojiText"));
  return material;
}

void EmojiText::BuildEmojiLookUp(std::string_view emojiContent) { EmojiTextUtil::BuildEmojiLookUp(emojiContent); }

bool& EmojiText::drawRect() { return State().drawRect; }

// The empty string is handled before the comparison, so it parses and resizes even when the text
// was empty already. Any other value equal to the current one returns early and keeps the earlier
// parse.
void EmojiText::SetText(std::string value) {
  if (value.empty()) {
    StoreText({});
    ParseText();
    CalculateRect();
    SetVerticesDirty();
    return;
  }
  if (value == GetText()) return;
  // The order matters: ParseText reads the stored text, and CalculateRect measures the display
  // text that ParseText makes.
  StoreText(std::move(value));
  ParseText();
  CalculateRect();
  SetVerticesDirty();
  SetLayoutDirty();
}

std::string EmojiText::EmojiTextString() const { return Utf::ToUtf8(emojiText); }

// An index holds one callback, so adding a second for the same index replaces the first. The index
// is the number that the hit test answers for a button.
void EmojiText::AddClickListener(const ClickCallback& action, int index) {
  callBackDir.insert_or_assign(index, action);
}

void EmojiText::RemoveClickListener(int index) { callBackDir.erase(index); }

// OnDestroy calls this last, when the handle is already given back and the button builder has no
// text, so code added here can rely on neither.
void EmojiText::Clear() {
  StoreText({});
  emojiText.clear();
  buttonBuilder.Clear();
  callBackDir.clear();
  gradientMap.clear();
  emojiQuads.clear();
}

Vector2 EmojiText::GetRectSize() const { return GetRectTransform().Size(); }

float EmojiText::PreferredWidth() {
  return LayoutGenerator().PreferredWidth(emojiText, GenerationSettings(GetRectTransform().Size())) / PixelsPerUnit();
}

// Wrapping follows the rectangle's current width, so the answer changes with the rectangle.
// CalculateRect therefore measures with its new width instead of calling this.
float EmojiText::PreferredHeight() {
  return LayoutGenerator().PreferredHeight(emojiText, GenerationSettings(GetRectTransform().Size())) / PixelsPerUnit();
}

void EmojiText::SetLineMode(LineMode value) {
  if (Assign(lineMode, value)) SetVerticesDirty();
}

void EmojiText::SetLineScale(float value) {
  if (Assign(lineScale, value)) SetVerticesDirty();
}

void EmojiText::SetLineOffset(float value) {
  if (Assign(lineOffset, value)) SetVerticesDirty();
}

// A negative scale becomes 0. The parse takes a negative emoji size to mean that no size tag is
// written, so a scale below zero would read as unscaled. With scale 1.5 and font size 14 the parse
// writes a size of 21.
void EmojiText::SetIconScale(float value) {
  if (Assign(iconScale, std::max(value, 0.0f))) SetVerticesDirty();
}

void EmojiText::SetBigIconScale(float value) {
  if (Assign(bigIconScale, std::max(value, 0.0f))) SetVerticesDirty();
}

void EmojiText::SetLongIconScale(float value) {
  if (Assign(longIconScale, std::max(value, 0.0f))) SetVerticesDirty();
}

void EmojiText::SetTextOffect(float value) {
  if (Assign(textOffect, std::max(value, 0.0f))) SetVerticesDirty();
}

void EmojiText::SetTextOffectLine(float value) { textOffectLine = std::max(value, 0.0f); }

void EmojiText::SetPadding(Vector2 value) {
  // Changes shorter than 0.00001 units count as none, since the squared length is compared.
  if ((value - padding).SqrMagnitude() < 1e-10f) return;
  padding = value;
  CalculateRect();
}

void EmojiText::SetAutoPadding(bool value) {
  if (Assign(autoPadding, value)) CalculateRect();
}

void EmojiText::SetNotChangeHeight(bool value) {
  if (Assign(notChangeHeight, value)) CalculateRect();
}

std::vector<int> EmojiText::GetEmojiIndex() const { return EmojiTextUtil::GetEmojiIndex(emojiHandleID); }

void EmojiText::OnCreate() {
  Text::OnCreate();
  // Only the stock material is replaced; one that was chosen for this text stays.
  if (GetMaterial() == UI::DefaultMaterial()) SetMaterial(DefaultEmojiMaterial());
  // The handle must exist before ParseText, which otherwise gets the raw text back with no glyph
  // records. The button builder gets the same id so that both look at the same parse.
  emojiHandleID = EmojiTextUtil::AllocEmojiTextHandle();
  buttonBuilder.emojiHandleID = emojiHandleID;
  buttonBuilder.curText = this;
  ParseText();
  CalculateRect();
}

void EmojiText::OnEnable() {
  Text::OnEnable();
  // Atlas coordinates and flash marks travel in uv1, so the canvas has to pass that channel on to
  // the shader.
  if (UI::Canvas* canvas = GetCanvas();
      canvas && !UI::Includes(canvas->AdditionalShaderChannels(), UI::ShaderChannels::TexCoord1)) {
    canvas->SetAdditionalShaderChannels(canvas->AdditionalShaderChannels() | UI::ShaderChannels::TexCoord1);
  }
}

void EmojiText::OnDestroy() {
  Text::OnDestroy();
  // The id is checked and then set to -1, so a handle is released once at most and a text that
  // never got one releases nothing.
  if (emojiHandleID >= 0) EmojiTextUtil::ReleaseEmojiTextHandle(emojiHandleID);
  emojiHandleID = -1;
  buttonBuilder.emojiHandleID = -1;
  buttonBuilder.curText = nullptr;
  Clear();
}

void EmojiText::ParseText() {
  // The text passes itself along because the parse borrows its generator and settings to find the
  // long emoji that would wrap.
  const EmojiTextSetting setting{.fontSize = FontSize(),
                                 .emojiScale = iconScale,
                                 .bigEmojiScale = bigIconScale,
                                 .longEmojiScale = longIconScale,
                                 .workingRowWidth = workingRowWidth,
                                 .text = Ref<UI::Text>(this)};
  emojiText = EmojiTextUtil::ParseText(std::u16string_view(Utf::ToUtf16(GetText())), setting, emojiHandleID);
}

void EmojiText::CalculateRect() {
  const float w = PreferredWidth();
  // With a minimum of 50 and a working width of 300, a preferred width of 20 gives 50, 120 stays
  // 120 and 400 gives 300, each plus padding.x. Below the minimum, the minimum wins even if it
  // exceeds the working width.
  const float width = padding.x + (w < minRowWidth ? minRowWidth : std::min(w, workingRowWidth));
  const Vector2 current = GetRectTransform().Size();
  // Height is measured at the width about to be set, since the wrapping depends on it.
  const TextSettings settings = GenerationSettings({width, current.y});
  float height = 0;
  // With this flag the size tags are left out of the measurement, so scaled emoji do not make the
  // rectangle taller. Otherwise they count, and one spare unit is added.
  if (notChangeHeight) {
    std::u16string& measured = State().measured;
    StripSizeTags(emojiText, measured);
    height = LayoutGenerator().PreferredHeight(measured, settings) / PixelsPerUnit();
  } else {
    height = LayoutGenerator().PreferredHeight(emojiText, settings) / PixelsPerUnit() + 1;
  }
  height += padding.y;
  if (width == current.x && height == current.y) return;
  UI::RectTransform& rect = GetRectTransform();
  rect.SetSizeAlong(UI::Axis::Horizontal, width);
  rect.SetSizeAlong(UI::Axis::Vertical, height);
}

// Converts a generator corner from pixels to units. It relies on unitsPerPixel and roundingOffset,
// which PopulateMesh sets before its loop. The text offset is added after the conversion, so it is
// in units.
UI::Vertex EmojiText::Copy(const TextVertex& vertex, bool shift) const {
  UI::Vertex copy;
  copy.position = {vertex.position.x * unitsPerPixel + roundingOffset.x,
                   vertex.position.y * unitsPerPixel + roundingOffset.y, 0};
  if (shift && isTextOffect) copy.position.y += textOffect;
  copy.color = vertex.color;
  copy.uv0 = {vertex.uv.x, vertex.uv.y, 0, 0};
  return copy;
}

void EmojiText::PopulateMesh(UI::VertexBuilder& builder) {
  if (!GetFont()) return;
  // These records hold rectangles and quad numbers of the previous mesh and would point at the
  // wrong quads in the new one.
  buttonBuilder.Clear();
  gradientMap.clear();
  emojiQuads.clear();
  TextGenerator& generator = Generator();
  generator.Populate(emojiText, GenerationSettings(GetRectTransform().Size()));
  const std::span<const TextVertex> vertices = generator.Vertices();
  builder.Clear();
  if (vertices.empty()) return;
  unitsPerPixel = 1 / PixelsPerUnit();
  const Vector2 first = vertices.front().position * unitsPerPixel;
  // One shift, taken from the first corner, is applied to the whole text, so it meets the pixel
  // grid without changing the spacing between glyphs.
  roundingOffset = PixelAdjustPoint(first) - first;
  // The handle borrows the generator for this build only. If it cannot take it, the mesh stays
  // empty.
  if (!EmojiTextUtil::SetTextGenerator(emojiHandleID, &generator)) return;
  EmojiTextUnderLineBuilder::Reset();

  // This buffer is shared by all emoji texts, so nothing inside the loop may start another text's
  // mesh build.
  std::vector<TextVertex>& glyphs = State().glyphs;
  CompactGlyphs(generator, emojiHandleID, glyphs);
  const int glyphCount = static_cast<int>(glyphs.size() / 4);
  for (int g = 0; g < glyphCount;) {
    const int i = g * 4;
    EmojiInfo emoji;
    if (EmojiTextUtil::TryGetEmojiInfo(emojiHandleID, g, emoji)) {
      // A long emoji covers its cells, as many of them as the layout kept.
      const int cells = emoji.IsLongEmoji() ? std::clamp(emoji.emojiCount, 1, glyphCount - g) : 1;
      if (emoji.IsLongEmoji()) {
        // Corners 0 and 2 span the first cell only; the strip's full width comes from multiplying
        // by the number of cells.
        BuildLongEmoji(builder, glyphs[i].position, glyphs[i + 2].position, glyphs[i].color, emoji, cells);
      } else {
        BuildEmoji(builder, &glyphs[i], emoji);
      }
      // The rectangle runs from the first cell's top left to the last cell's bottom right. For g =
      // 2 and 3 cells, i is 8 and the index is 18, corner 2 of glyph 4.
      buttonBuilder.AddButtonRect(g, glyphs[i].position, glyphs[i + 4 * cells - 2].position, unitsPerPixel,
                                  roundingOffset);
      // Skipping all the cells keeps the strip's other placeholders from being drawn as emoji of
      // their own.
      g += cells;
      continue;
    }
    const bool flash = EmojiTextUtil::IsFlash(emojiHandleID, g);
    for (int corner = 0; corner < 4; ++corner) {
      // Each corner is replaced by a fresh vertex, so the uv1 that an earlier emoji left in
      // m_TempVerts does not carry over to a letter.
      m_TempVerts[corner] = Copy(glyphs[i + corner], true);
      if (flash) m_TempVerts[corner].uv1 = {flashUV.x, flashUV.y, 0, 0};
    }
    // Both calls have effects and must run for each letter, so they are not joined into one
    // short-circuit condition.
    const bool inButton =
        buttonBuilder.AddButtonRect(g, glyphs[i].position, glyphs[i + 2].position, unitsPerPixel, roundingOffset);
    const bool underlined = EmojiTextUnderLineBuilder::AddUnderLine(builder, glyphs, i + 3, *this);
    AddUIVertexQuad(builder, m_TempVerts, !inButton && !underlined);
    ++g;
  }
  // Pairs with the call before the loop; an early return in between would leave the handle
  // pointing at the generator.
  EmojiTextUtil::SetTextGenerator(emojiHandleID, nullptr);
  EmojiTextUnderLineBuilder::Reset();
}

void EmojiText::AddUIVertexQuad(UI::VertexBuilder& builder, const std::array<UI::Vertex, 4>& quad, bool needGradient) {
  builder.AddQuad(quad);
  // The number of the quad just added: 12 vertices give 2. This holds only while everything in the
  // builder comes in fours, underlines included.
  if (needGradient) gradientMap.insert(builder.VertexCount() / 4 - 1);
}

void EmojiText::BuildEmoji(UI::VertexBuilder& builder, const TextVertex* corners, const EmojiInfo& emoji) {
  // The generator's corners run clockwise from top left; the emoji's quad runs from bottom left.
  for (int k = 0; k < 4; ++k) m_TempVerts[k] = Copy(corners[3 - k], true);
  // Each side is drawn in by 1/64 of the cell so that sampling does not reach the neighbouring
  // emoji. A cell at x 0.25 with width 0.125 is read from about 0.25195 to 0.37305.
  const float m = emoji.size_x / 64;
  const float right = emoji.x + emoji.size_x - m;
  const float top = emoji.y + emoji.size_y - m;
  m_TempVerts[0].uv1 = {emoji.x + m, emoji.y + m, 0, 0};
  m_TempVerts[1].uv1 = {right, emoji.y + m, 0, 0};
  m_TempVerts[2].uv1 = {right, top, 0, 0};
  m_TempVerts[3].uv1 = {emoji.x + m, top, 0, 0};
  builder.AddQuad(m_TempVerts);
  emojiQuads.insert(builder.VertexCount() / 4 - 1);
}

// Draws the strip as one quad for each atlas row it touches, laid side by side on the same text
// line. The cell's width serves as its height in the atlas too, so cells are taken as square.
void EmojiText::BuildLongEmoji(UI::VertexBuilder& builder, Vector2 topLeft, Vector2 bottomRight, Color32 color,
                               const EmojiInfo& emoji, int cells) {
  // Written as a negated comparison so that a NaN width is turned away too.
  if (!(bottomRight.x - topLeft.x > 0) || cells < 1) return;
  const float size = emoji.size_x;
  // A cell wider than the atlas, or a first cell outside its row, could never be read along a row.
  if (!(size > 0 && size <= 1) || !(emoji.x >= 0)) return;
  const int perRow = Math::FloorToInt(1 / static_cast<double>(size));
  int column = Math::FloorToInt(static_cast<double>(emoji.x) / size);
  // Past this point a run has at least one cell. Otherwise the loop below would never use up the
  // remaining cells.
  if (column >= perRow) return;

  const float cellWidth = (bottomRight.x - topLeft.x) * unitsPerPixel;
  const float top = topLeft.y * unitsPerPixel + roundingOffset.y;
  const float bottom = bottomRight.y * unitsPerPixel + roundingOffset.y;
  float left = topLeft.x * unitsPerPixel + roundingOffset.x;
  const float m = size / 64;
  float x = emoji.x;
  float y = emoji.y;
  // The strip takes the colour of its first placeholder, as a single emoji does.
  UI::Vertex plain;
  plain.color = color;
  // With size 0.25 a row has 4 cells. A strip of 5 starting at column 2 takes a run of 2, then
  // goes on at column 0 of the row above with a run of 3.
  for (int remaining = cells; remaining > 0;) {
    const int run = std::min(perRow - column, remaining);
    const float right = left + static_cast<float>(run) * cellWidth;
    const float uvRight = x - m + static_cast<float>(run) * size;
    std::array<UI::Vertex, 4> quad{plain, plain, plain, plain};
    quad[0].position = {left, top, 0};
    quad[1].position = {right, top, 0};
    quad[2].position = {right, bottom, 0};
    quad[3].position = {left, bottom, 0};
    for (UI::Vertex& corner : quad) corner.uv0 = {1, 1, 0, 0};
    quad[0].uv1 = {x + m, y + size - m, 0, 0};
    quad[1].uv1 = {uvRight, y + size - m, 0, 0};
    quad[2].uv1 = {uvRight, y + m, 0, 0};
    quad[3].uv1 = {x + m, y + m, 0, 0};
    builder.AddQuad(quad);
    emojiQuads.insert(builder.VertexCount() / 4 - 1);
    remaining -= run;
    column = 0;
    x = 0;
    y += size;
    left = right;
  }
}

// Button rectangles are stored in the text's local units, so the screen point is converted first.
// Without a canvas, a world camera or a local point, no button is hit.
std::optional<int> EmojiText::IsClickButton(Vector2 screenPoint) const {
  const UI::Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->WorldCamera()) return std::nullopt;
  const std::optional<Vector2> local =
      UI::ScreenPoints::ToLocal(GetRectTransform(), screenPoint, canvas->EventCamera());
  if (!local) return std::nullopt;
  return buttonBuilder.HitTest(*local, buttonScale);
}

void EmojiText::ButtonClick(int index, Vector2 point) {
  const ClickCallback* stored = callBackDir.Find(index);
  if (!stored) return;
  // A copy, since the callback may replace or remove itself.
  const ClickCallback callback = *stored;
  // A standard exception from a callback is logged here and does not reach the event system.
  try {
    callback(point.x, point.y);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

// The text takes the pointer only over a button; elsewhere the pointer goes on to what lies
// behind.
bool EmojiText::Raycast(Vector2 screenPoint, const Camera* camera) const {
  return Text::Raycast(screenPoint, camera) && IsClickButton(screenPoint);
}

void EmojiText::OnPointerClick(UI::PointerEventData& event) {
  if (event.button != UI::PointerButton::Left) return;
  // The press position decides, so a click belongs to the button where it began, even if the
  // pointer moved before release. The callback gets the same screen point.
  if (const std::optional<int> index = IsClickButton(event.pressPosition)) ButtonClick(*index, event.pressPosition);
}

void EmojiText::Describe(TypeBuilder<EmojiText>& type) {
  // Fields bind straight to the members and skip the setters' clamping, rectangle updates and
  // rebuild requests; the properties below go through the setters. The strings are the names used
  // for lookup, so their spelling must stay even if a member is renamed.
  type.Field("_workingRowWidth", &EmojiText::workingRowWidth)
      .Field("_minRowWidth", &EmojiText::minRowWidth)
      .Field("_lineMode", &EmojiText::lineMode)
      .Field("_lineScale", &EmojiText::lineScale)
      .Field("_lineOffset", &EmojiText::lineOffset)
      .Field("_iconScale", &EmojiText::iconScale)
      .Field("_bigIconScale", &EmojiText::bigIconScale)
      .Field("_longIconScale", &EmojiText::longIconScale)
      .Field("_buttonScale", &EmojiText::buttonScale)
      .Field("_padding", &EmojiText::padding)
      .Field("_autoPadding", &EmojiText::autoPadding)
      .Field("_notChangeHeight", &EmojiText::notChangeHeight)
      .Field("_textOffect", &EmojiText::textOffect)
      .Field("_textOffect_line", &EmojiText::textOffectLine)
      .Field("is_textOffect", &EmojiText::isTextOffect)
      .StaticProperty(
          "drawRect", [] { return drawRect(); }, [](bool value) { drawRect() = value; })
      // The second texture coordinates, (-1, -1), that mark a glyph as flashing for the shader.
      .StaticProperty("flashUV", [] { return flashUV; })
      .StaticProperty("DefaultEmojiMaterial", &EmojiText::DefaultEmojiMaterial)
      .Static("BuildEmojiLookUp", [](const std::string& content) { BuildEmojiLookUp(content); })
      .Property("text", &EmojiText::GetText, &EmojiText::SetText)
      .Property("emojiText", &EmojiText::EmojiTextString)
      .Property("emojiHandleID", &EmojiText::EmojiHandleID)
      .Property("buttonBuilder",
                [](const EmojiText& text) -> const EmojiTextButtonBuilder& { return text.ButtonBuilder(); })
      .Property(
          "gradientMap",
          [](const EmojiText& text) { return std::vector<int>(text.gradientMap.begin(), text.gradientMap.end()); })
      .Property("workingRowWidth", &EmojiText::WorkingRowWidth, &EmojiText::SetWorkingRowWidth)
      .Property("minRowWidth", &EmojiText::MinRowWidth)
      .Property("lineMode", &EmojiText::GetLineMode, &EmojiText::SetLineMode)
      .Property("lineScale", &EmojiText::LineScale, &EmojiText::SetLineScale)
      .Property("lineOffset", &EmojiText::LineOffset, &EmojiText::SetLineOffset)
      .Property("IconScale", &EmojiText::IconScale, &EmojiText::SetIconScale)
      .Property("BigIconScale", &EmojiText::BigIconScale, &EmojiText::SetBigIconScale)
      .Property("LongIconScale", &EmojiText::LongIconScale, &EmojiText::SetLongIconScale)
      .Property("TextOffect", &EmojiText::TextOffect, &EmojiText::SetTextOffect)
      .Property("TextOffect_line", &EmojiText::TextOffectLine, &EmojiText::SetTextOffectLine)
      .Property("Is_textOffect", &EmojiText::IsTextOffect, &EmojiText::SetIsTextOffect)
      .Property("ButtonScale", &EmojiText::ButtonScale, &EmojiText::SetButtonScale)
      .Property("Padding", &EmojiText::Padding, &EmojiText::SetPadding)
      .Property("AutoPadding", &EmojiText::AutoPadding, &EmojiText::SetAutoPadding)
      .Property("NotChangeHeight", &EmojiText::NotChangeHeight, &EmojiText::SetNotChangeHeight)
      .Property("preferredWidth", &EmojiText::PreferredWidth)
      .Property("preferredHeight", &EmojiText::PreferredHeight)
      .Method("AddClickListener", &EmojiText::AddClickListener)
      .Method("RemoveClickListener", &EmojiText::RemoveClickListener)
      .Method("Clear", &EmojiText::Clear)
      .Method("GetRectSize", &EmojiText::GetRectSize)
      .Method("GetFirstLineHeight", &EmojiText::GetFirstLineHeight)
      .Method("GetEmojiIndex", &EmojiText::GetEmojiIndex)
      // The same quads as `gradientMap`: plain glyphs outside button and underline spans, which mesh effects may
      // recolour.
      .Method("GetEmojiButtonAndLineIndex",
              [](const EmojiText& text) { return std::vector<int>(text.gradientMap.begin(), text.gradientMap.end()); })
      .Alias("EmojiTextSpace.EmojiText");
}

}  // namespace Halcyra::EmojiTextSpace
