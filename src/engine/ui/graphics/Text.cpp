/*
 * Turns a string into glyph quads by way of a text generator. Setters store a value and mark what
 * depends on it dirty; `PopulateMesh` later lays the text out in pixels and scales the vertices
 * back to canvas units. Preferred sizes take the same kind of settings through a separate
 * generator, so measuring leaves the layout of the mesh alone. While enabled, the text also
 * listens for rebuilt font textures, since its glyph coordinates point into them.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/base/Singleton.h"
#include "engine/base/Utf.h"
#include "engine/graphics/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"

namespace Vell::UI {
namespace {

/// Measuring keeps nothing, so all texts share one generator for it.
struct Measuring {
  TextGenerator generator;
};

}  // namespace

void Text::RebuildForFont(const Ref<Font>& font) {
  for (Text* text : FindComponents<Text>()) {
    // `GetFont` is compared rather than the field, so texts without a font of their own match when
    // the default font is passed.
    if (text->GetFont() != font) continue;
    text->Generator().Invalidate();
    text->SetAllDirty();
  }
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  // The font is unchanged, so the material needs no rebuild.
  SetVerticesDirty();
  SetLayoutDirty();
}

Ref<Font> Text::GetFont() const { return font ? font : Font::Default(); }

void Text::SetFont(const Ref<Font>& value) { Restyle(font, value); }

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  // Without a canvas, one pixel counts as one unit.
  return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::GenerationSettings(Vector2 extents) const {
  return {.font = GetFont(),
          .color = GetColor(),
          .fontSize = fontSize,
          .fontStyle = fontStyle,
          .lineSpacing = lineSpacing,
          .richText = richText,
          .alignment = alignment,
          .horizontalOverflow = horizontalOverflow,
          .verticalOverflow = verticalOverflow,
          .extents = extents,
          .pivot = GetRectTransform().Pivot(),
          .scaleFactor = PixelsPerUnit()};
}

TextGenerator& Text::LayoutGenerator() { return Singleton<Measuring>::Instance().generator; }

Ref<Texture> Text::MainTexture() const { return GetFont()->GetTexture(); }

// The view stays good only until the next call or the end of this text.
std::u16string_view Text::MeasuredUnits() {
  Utf::ToUtf16(text, measuredUnits);
  return measuredUnits;
}

float Text::PreferredWidth() {
  // The generator measures in pixels: 300 at a scale factor of 2 gives 150 units.
  return LayoutGenerator().PreferredWidth(MeasuredUnits(), GenerationSettings({})) / PixelsPerUnit();
}

float Text::PreferredHeight() {
  // The height depends on the rectangle's width, so the width has to be settled before this is
  // asked.
  const TextSettings settings = GenerationSettings(GetRectTransform().Size());
  return LayoutGenerator().PreferredHeight(MeasuredUnits(), settings) / PixelsPerUnit();
}

void Text::OnEnable() {
  MaskableGraphic::OnEnable();
  fontRebuilt = Font::TextureRebuilt().Add([this](const Ref<Font>& rebuilt) {
    // The font is looked up when the event comes, so a font set after enabling counts too.
    if (rebuilt == GetFont() && !ignoresFontRebuilds) SetVerticesDirty();
  });
}

void Text::OnDisable() {
  // The handler holds `this`, so the subscription ends before the base class handles the
  // disabling.
  fontRebuilt.Reset();
  MaskableGraphic::OnDisable();
}

void Text::PopulateMesh(VertexBuilder& builder) {
  TextGenerator& layout = Generator();
  layout.Populate(Utf::ToUtf16(text), GenerationSettings(GetRectTransform().Size()));
  const std::span<const TextVertex> vertices = layout.Vertices();
  const float unitsPerPixel = 1 / PixelsPerUnit();
  // The strict bound leaves out the last four vertices: 12 vertices give quads from 0 and 4, and 4
  // or fewer give none.
  for (size_t first = 0; first + 4 < vertices.size(); first += 4)
    AddGlyphQuad(builder, &vertices[first], unitsPerPixel);
}

// Four vertices must be readable from `first`; colour and texture coordinates pass unscaled.
void Text::AddGlyphQuad(VertexBuilder& builder, const TextVertex* first, float unitsPerPixel) {
  const auto corner = [&](int index) {
    const auto& [position, uv, color] = first[index];
    return Vertex{.position = {position.x * unitsPerPixel, position.y * unitsPerPixel, 0},
                  .color = color,
                  .uv0 = {uv.x, uv.y, 0, 0}};
  };
  builder.AddQuad(std::array{corner(0), corner(1), corner(2), corner(3)});
}

void Text::Describe(TypeBuilder<Text>& type) {
  type.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("richText", &Text::richText)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Property("Text", &Text::GetText, &Text::SetText)
      .Property("Font", &Text::GetFont, &Text::SetFont)
      .Property("FontSize", &Text::FontSize, &Text::SetFontSize)
      .Property("FontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Property("Alignment", &Text::Alignment, &Text::SetAlignment)
      .Property("LineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Property("RichText", &Text::RichText, &Text::SetRichText)
      .Property("HorizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
      .Property("VerticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
      .Property("PixelsPerUnit", &Text::PixelsPerUnit)
      .Property("PreferredWidth", &Text::PreferredWidth)
      .Property("PreferredHeight", &Text::PreferredHeight);
}

}  // namespace Vell::UI
