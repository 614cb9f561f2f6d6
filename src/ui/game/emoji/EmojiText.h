#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/ui/events/Handlers.h"
#include "engine/ui/graphics/Text.h"
#include "ui/game/emoji/EmojiTextButtonBuilder.h"

namespace Halcyra::EmojiTextSpace {

struct EmojiInfo;

/// Where underlines sit against the glyphs they underline.
enum class LineMode {
  Top = 0,     ///< Along their tops.
  Middle = 1,  ///< Through their middles, striking them out.
  Under = 2,   ///< Beneath them.
};

/// A text that shows emoji markup (see `EmojiTextUtil`): emoji are drawn from an atlas through the second texture
/// coordinates, long emoji as strips over their cells, flash glyphs are marked for the shader, underline spans get
/// line quads, and a click on a button span calls the script's callback for that button index. It sizes its own
/// rectangle to its text, between `minRowWidth` and `workingRowWidth`.
///
/// Its mesh, for the "UI/EmojiText" shader: glyphs as the generator gives them; flash glyphs with uv1 (-1, -1);
/// emoji with uv1 inside their atlas cell; long-emoji strips with uv0 (1, 1) and uv1 over their cells; underlines
/// with uv0 and uv1 zero, in the colour of their run.
class EmojiText final : public Vell::UI::Text,
                        public Vell::UI::PointerClickHandler,
                        public Vell::UI::PointerDownHandler,
                        public Vell::UI::PointerUpHandler {
 public:
  using ClickCallback = Vell::Callback<void(float, float)>;

  static void Describe(Vell::TypeBuilder<EmojiText>& type);

  /// Second texture coordinates that mark a glyph as flashing.
  static constexpr Vell::Vector2 flashUV{-1, -1};

  /// Replaces the emoji table (see `EmojiTextUtil::BuildEmojiLookUp`).
  static void BuildEmojiLookUp(std::string_view emojiContent);
  /// The material of the texts that name none when they are created: the "UI/EmojiText" shader, whose "_EmojiTex"
  /// is the emoji atlas. A game sets its atlas there, or gives its texts a material of that shader.
  static Vell::Ref<Vell::Material> DefaultEmojiMaterial();
  /// Exposed to scripts; nothing reads it.
  static bool& drawRect();

  /// The markup. Empty always parses again; another text parses, measures and rebuilds.
  void SetText(std::string value) override;
  /// The display text of the last parse, UTF-8.
  std::string EmojiTextString() const;
  /// The same as the generator sees it.
  const std::u16string& DisplayText() const { return emojiText; }
  /// The handle of its parse records: -1 before it is created and after it is destroyed.
  int EmojiHandleID() const { return emojiHandleID; }

  /// Calls `action` with the press's screen position when button `index` is clicked; replaces an earlier one.
  void AddClickListener(const ClickCallback& action, int index);
  /// Forgets the function of button `index`; its clicks then do nothing.
  void RemoveClickListener(int index);
  /// Empties text, display text, button rectangles, callbacks and recolourable quads; parses nothing, marks nothing.
  void Clear();
  /// The rectangle's width and height in units, as the text last sized it.
  Vell::Vector2 GetRectSize() const;
  /// Always 0.
  float GetFirstLineHeight() const { return 0; }
  float PreferredWidth() override;
  float PreferredHeight() override;

  float WorkingRowWidth() const { return workingRowWidth; }
  void SetWorkingRowWidth(float value) { workingRowWidth = value; }
  float MinRowWidth() const { return minRowWidth; }
  /// Where underlines sit against their glyphs: at the top, the middle or underneath; `Under` unless set.
  LineMode GetLineMode() const { return lineMode; }
  void SetLineMode(LineMode value);
  float LineScale() const { return lineScale; }
  void SetLineScale(float value);
  float LineOffset() const { return lineOffset; }
  void SetLineOffset(float value);
  /// The emoji scales take effect at the next parse, when the text next changes. Negative values store 0.
  float IconScale() const { return iconScale; }
  void SetIconScale(float value);
  /// The scale of big emoji, against the font size; it takes effect at the next parse.
  float BigIconScale() const { return bigIconScale; }
  void SetBigIconScale(float value);
  /// The scale of long emoji, against the font size; it takes effect at the next parse.
  float LongIconScale() const { return longIconScale; }
  void SetLongIconScale(float value);
  float TextOffect() const { return textOffect; }
  void SetTextOffect(float value);
  float TextOffectLine() const { return textOffectLine; }
  void SetTextOffectLine(float value);
  /// Whether `TextOffect` and `TextOffect_line` move the glyphs and underlines up.
  bool IsTextOffect() const { return isTextOffect; }
  void SetIsTextOffect(bool value) { isTextOffect = value; }
  Vell::Vector2 ButtonScale() const { return buttonScale; }
  void SetButtonScale(Vell::Vector2 value) { buttonScale = value; }
  Vell::Vector2 Padding() const { return padding; }
  void SetPadding(Vell::Vector2 value);
  /// Kept for templates: a change measures the rectangle again, and nothing reads it otherwise.
  bool AutoPadding() const { return autoPadding; }
  void SetAutoPadding(bool value);
  bool NotChangeHeight() const { return notChangeHeight; }
  void SetNotChangeHeight(bool value);

  /// The glyph indices of its emoji placeholders.
  std::vector<int> GetEmojiIndex() const;
  /// The mesh quads that mesh effects may recolour: plain glyphs outside button and underline spans.
  const std::set<int>& GradientMap() const { return gradientMap; }
  const std::set<int>& GetEmojiButtonAndLineIndex() const { return gradientMap; }
  /// The mesh quads of its emoji and long-emoji strips, which cast no shadow.
  const std::set<int>& EmojiQuads() const { return emojiQuads; }
  /// The button spans of the last parse and their hit rectangles.
  const EmojiTextButtonBuilder& ButtonBuilder() const { return buttonBuilder; }

  /// The button index at a screen point, when the canvas has a camera and the point is over a button.
  std::optional<int> IsClickButton(Vell::Vector2 screenPoint) const;
  /// Calls the callback of a button with a screen point; one that throws is logged.
  void ButtonClick(int index, Vell::Vector2 point);

  bool Raycast(Vell::Vector2 screenPoint, const Vell::Camera* camera) const override;
  void OnPointerClick(Vell::UI::PointerEventData& event) override;
  void OnPointerDown(Vell::UI::PointerEventData& /*event*/) override {}
  void OnPointerUp(Vell::UI::PointerEventData& /*event*/) override {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  void PopulateMesh(Vell::UI::VertexBuilder& builder) override;

 private:
  friend class EmojiTextUnderLineBuilder;

  void ParseText();
  void CalculateRect();
  /// Adds a quad, and notes it as recolourable when asked.
  void AddUIVertexQuad(Vell::UI::VertexBuilder& builder, const std::array<Vell::UI::Vertex, 4>& quad,
                       bool needGradient);
  void BuildEmoji(Vell::UI::VertexBuilder& builder, const Vell::TextVertex* corners, const EmojiInfo& emoji);
  void BuildLongEmoji(Vell::UI::VertexBuilder& builder, Vell::Vector2 topLeft, Vell::Vector2 bottomRight,
                      Vell::Color32 color, const EmojiInfo& emoji, int cells);
  Vell::UI::Vertex Copy(const Vell::TextVertex& vertex, bool shift) const;

  int emojiHandleID = -1;
  float workingRowWidth = 200;  ///< Units; the widest the rectangle grows, and the width long emoji keep to.
  float minRowWidth = 20;       ///< Units.
  LineMode lineMode = LineMode::Under;
  float lineScale = 0.5f;  ///< Underline thickness, as a fraction of the "_" glyph's height.
  float lineOffset = 0;    ///< Units up.
  float iconScale = 1;
  float bigIconScale = 1;
  float longIconScale = 1;
  Vell::Vector2 buttonScale{1, 1};  ///< Enlarges button hit areas about their centres.
  Vell::Vector2 padding;            ///< Units added to the measured width and height.
  bool autoPadding = false;
  bool notChangeHeight = false;  ///< Measures the height without the emoji size tags.
  float textOffect = 0;          ///< Units up for glyphs and emoji, with `isTextOffect`.
  float textOffectLine = 0;      ///< Units up for underlines, with `isTextOffect`.
  bool isTextOffect = false;

  std::u16string emojiText;
  std::array<Vell::UI::Vertex, 4> m_TempVerts;
  Vell::OrderedMap<int, ClickCallback> callBackDir;
  EmojiTextButtonBuilder buttonBuilder;
  /// The mesh quads that mesh effects may recolour: plain glyphs outside button and underline spans.
  std::set<int> gradientMap;
  std::set<int> emojiQuads;
  // During one mesh build: units to a pixel, and the shift that puts the first glyph on a whole pixel.
  float unitsPerPixel = 1;
  Vell::Vector2 roundingOffset;
};

}  // namespace Halcyra::EmojiTextSpace
