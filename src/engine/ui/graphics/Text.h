#pragma once

#include <string>

#include "engine/text/TextGenerator.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/LayoutProvider.h"

namespace Vell::UI {

/// Shows a text, drawn at the size it has on the screen. Its mesh has one quad for every code unit that is laid out,
/// clockwise from top left.
class Text : public MaskableGraphic, public LayoutProvider {
 public:
  static void Describe(TypeBuilder<Text>& type);

  /// Has every running text of that font build its mesh again.
  static void RebuildForFont(const Ref<Font>& font);

  /// UTF-8.
  const std::string& GetText() const { return text; }
  virtual void SetText(std::string value);
  /// Its own font, or else the default one.
  Ref<Font> GetFont() const;
  void SetFont(const Ref<Font>& value);
  int FontSize() const { return fontSize; }
  void SetFontSize(int value) { Restyle(fontSize, value); }
  FontStyle GetFontStyle() const { return fontStyle; }
  void SetFontStyle(FontStyle value) { Restyle(fontStyle, value); }
  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor value) { Restyle(alignment, value); }
  /// In line heights.
  float LineSpacing() const { return lineSpacing; }
  void SetLineSpacing(float value) { Restyle(lineSpacing, value); }
  bool RichText() const { return richText; }
  void SetRichText(bool value) { Restyle(richText, value); }
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode value) { Restyle(horizontalOverflow, value); }
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode value) { Restyle(verticalOverflow, value); }

  /// The generator's pixels to a unit of the rectangle.
  float PixelsPerUnit() const;
  /// Its settings for an area of that many units.
  TextSettings GenerationSettings(Vector2 extents) const;
  /// The generator that holds the layout of the mesh.
  virtual TextGenerator& Generator() { return generator; }
  /// The generator that preferred sizes are measured with.
  virtual TextGenerator& LayoutGenerator();

  Ref<Texture> MainTexture() const override;
  /// The width in canvas units of the text on one line, wrapping nothing.
  float PreferredWidth() override;
  /// The height in canvas units of the text as it wraps at the rectangle's present width.
  float PreferredHeight() override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void PopulateMesh(VertexBuilder& builder) override;
  /// Replaces the text without marking anything dirty, for a text that rebuilds by its own rules.
  void StoreText(std::string value) { text = std::move(value); }
  /// Adds the four generator vertices from `first` on as a quad, scaled to units.
  static void AddGlyphQuad(VertexBuilder& builder, const TextVertex* first, float unitsPerPixel);
  /// While set, a rebuilt font texture does not mark the mesh dirty: for a text that is generating its glyphs.
  void IgnoreFontRebuilds(bool value) { ignoresFontRebuilds = value; }

 private:
  template <class T>
  void Restyle(T& field, const T& value) {
    if (Assign(field, value)) SetAllDirty();
  }

  bool SnapsToPixels() const override { return true; }
  /// The text in 16-bit units, in a buffer of its own that spares each measurement an allocation.
  std::u16string_view MeasuredUnits();

  std::string text;                              ///< What it shows, in UTF-8, with markup when rich.
  Ref<Font> font;                                ///< Its own font; none takes the default one.
  int fontSize = 14;                             ///< The size of its glyphs, in pixels of the canvas.
  FontStyle fontStyle = FontStyle::Normal;       ///< Bold, italic, both or neither, for text without markup.
  TextAnchor alignment = TextAnchor::UpperLeft;  ///< Where the lines lie within the rectangle.
  float lineSpacing = 1;                         ///< The distance between lines, in line heights.
  bool richText = true;                          ///< Whether tags such as `<color>` and `<b>` mark up the text.
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;  ///< Whether long lines wrap or run on.
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;    ///< Whether lines below the rectangle show.
  TextGenerator generator;
  Subscription fontRebuilt;
  bool ignoresFontRebuilds = false;
  std::u16string measuredUnits;
};

}  // namespace Vell::UI
