#pragma once

#include <string>

#include "engine/text/TextGenerator.h"
#include "engine/ui/graphics/MaskableGraphic.h"

namespace Vell::UI {

class Text;

/// Draws an input field's caret and selection, as rectangles in its text's space.
class CaretGraphic final : public MaskableGraphic {
 public:
  static void Describe(TypeBuilder<CaretGraphic>& type);

  void SetRects(std::vector<Rect> value);

 private:
  void PopulateMesh(VertexBuilder& builder) override;
  bool SnapsToPixels() const override { return true; }

  std::vector<Rect> rects;
};

/// Shows the part of an edited text that fits a text component and holds the caret.
class InputFieldView {
 public:
  /// What is to be shown. Positions count 16-bit units.
  struct Content {
    std::u16string text;
    int caret = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool multiLine = false;
    bool focused = false;
    Color selectionColor;
  };

  void Show(Text& label, const Content& content);
  /// Whether the label's size or scale is no longer that of the last `Show`.
  bool IsOutdated(const Text& label) const;
  /// Blinks the caret.
  void Animate();

  /// The position in the whole text nearest to a point of the label. A point beyond the label reaches one unit further.
  int IndexAt(Vector2 localPoint) const;
  /// The position that many lines below the caret; it is above for a negative count.
  int IndexBelowCaret(int lines) const;
  /// The bottom of the caret in the label's space.
  Vector2 CaretPoint() const;

 private:
  void ChooseColumns(float width);
  void ChooseLines(std::u16string_view text, float height);
  void ShowCaret(Text& label, const Content& content);
  /// The rectangle between two positions of one shown line.
  Rect Between(int from, int to) const;

  TextGenerator whole;  ///< The layout of all the text.
  TextGenerator shown;  ///< That of the units from `first` to `end`.
  int first = 0;
  int end = 0;
  int caret = 0;
  Vector2 labelSize;
  float pixelsPerUnit = 1;
  bool blinks = false;
  float blinkStart = 0;
  Ref<CaretGraphic> marker;
};

}  // namespace Vell::UI
