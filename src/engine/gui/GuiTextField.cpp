/*
 * Runs text fields in immediate mode: the caller passes the text in and gets it back, edited if an
 * event changed it. EditText takes an id, leaves early in a layout pass, then handles pointer,
 * focus and keys, and paints in the repaint pass. FieldView joins the text's layout to the field's
 * rectangle and converts between points and byte positions. The context has one editor for all
 * fields, so its caret has meaning only for the field in focus.
 */
#include <algorithm>

#include "engine/base/Utf.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/input/Input.h"

namespace Vell {
namespace {

constexpr Color focusColor{0.3F, 0.58F, 0.95F};

/// A field's text as it is shown: shifted so that the caret is in view.
class FieldView {
 public:
  FieldView(GuiContext& gui, const Rect& rect, const std::string& text, const GuiStyle& style, bool focused)
      : gui(gui),
        rect(rect),
        text(text),
        inner(style.padding.Shrink(rect)),
        laidOut(gui.LayOut(text, style, inner.width, style.normal.textColor)) {
    // Places the layout's extents inside the padding. When they are as wide as the field this
    // shift is 0, and the layout's own alignment does the work.
    origin = {inner.x + (inner.width - laidOut.settings.extents.x) * HorizontalFraction(style.alignment),
              inner.y + (inner.height - laidOut.Size().y) * VerticalFraction(style.alignment)};
    if (!focused) return;
    const Rect caret = Cell(UnitAt(gui.editor.Caret()));
    // Shifts only by what the caret exceeds the edge: a caret at x 130 with the edge at 100 moves
    // the text 30 to the left. Nothing moves while it fits.
    origin.x -= std::max(caret.x - inner.XMax(), 0.0F);
    origin.y -= std::max(caret.YMax() - rect.YMax(), 0.0F);
  }

  size_t PositionAt(Vector2 point) const {
    // The layout is in pixels with y pointing up, hence the scale and the changed sign.
    const Vector2 pixels = (point - origin) * gui.scale.y;
    return Utf::ByteOffset(text, laidOut.generator.IndexAt({pixels.x, -pixels.y}));
  }

  void DrawText() const { gui.DrawText(origin, laidOut, GuiInsets::All(1).Shrink(rect)); }

  void DrawCaretAndSelection(const GuiStyle& style) const {
    const int end = UnitAt(gui.editor.SelectionEnd());
    // One cell is filled for each UTF-16 unit, so a selection over several lines needs no special
    // case.
    for (int unit = UnitAt(gui.editor.SelectionStart()); unit < end; ++unit) {
      gui.Fill(Cell(unit).Intersection(rect), focusColor.WithAlpha(0.4F));
    }
    const Rect caret = Cell(UnitAt(gui.editor.Caret()));
    // One screen pixel wide at any scale.
    gui.Fill({caret.x, caret.y, 1 / gui.scale.x, caret.height}, style.normal.textColor);
    gui.caretPosition = gui.ToScreen(caret).Max();
    // Text that is still being composed is not part of the field's text yet, so it is shown in a
    // box at the caret.
    if (!Input::Composition().empty()) {
      Gui::Box({caret.Position(), Gui::Measure(Input::Composition(), GuiSkin::Current().box)}, Input::Composition());
    }
  }

 private:
  int UnitAt(size_t position) const {
    // The editor counts UTF-8 bytes and the layout UTF-16 units: after a two-byte "é" the position
    // is 2 and the unit 1.
    return static_cast<int>(Utf::Length16(std::string_view(text).substr(0, position)));
  }

  Rect Cell(int unit) const {
    const TextGenerator& generator = laidOut.generator;
    // Without a caret to look up, an empty cell at the origin stands in.
    if (unit >= std::ssize(generator.Carets()) || generator.Lines().empty()) return {origin, {}};
    const TextCaret& caret = generator.Carets()[unit];
    const Vector2 size(caret.advance, generator.Lines()[generator.LineOf(unit)].height);
    return {origin + Vector2(caret.top.x, -caret.top.y) / gui.scale.y, size / gui.scale.y};
  }

  GuiContext& gui;
  const Rect& rect;
  const std::string& text;
  // Must stay declared before the layout, whose initializer reads its width.
  Rect inner;
  GuiText& laidOut;
  Vector2 origin;
};

std::string EditText(const Rect& rect, std::string text, const GuiStyle& style, bool multiline) {
  GuiContext& gui = GuiContext::InPass();
  const uint64_t id = gui.NextId(GuiContext::ControlKind::Text);
  // The id is taken before this return, so a layout pass takes one as well.
  if (gui.pass == GuiPass::Layout) return text;
  const bool wasFocused = gui.focusedControl == id;
  // The program may have passed in a different text since the last pass.
  if (wasFocused) gui.editor.Fit(text);

  const GuiContext::Activity activity = gui.Track(id, rect);
  if (activity.grabbed || activity.dragged) {
    // The view is built with the focus from before this click, because only a focused field was
    // shown shifted. Dragging keeps the anchor and so selects.
    gui.editor.MoveTo(FieldView(gui, rect, text, style, wasFocused).PositionAt(gui.LocalPointer()), activity.dragged);
    gui.focusedControl = id;
  }
  if (gui.Name(text, rect, true)) {
    gui.editor.MoveTo(text.size(), false);
    gui.focusedControl = id;
  }
  // Asked again, since the click above may have just given this field the focus.
  const bool focused = gui.focusedControl == id;
  // A handled event is used up, so that no later control acts on it too.
  if (focused && gui.event && gui.editor.Handle(*gui.event, text, multiline)) gui.event.reset();

  if (gui.pass == GuiPass::Repaint) {
    gui.DrawBackground(rect, style.normal, focused ? focusColor : style.outline);
    const FieldView view(gui, rect, text, style, focused);
    view.DrawText();
    if (focused) view.DrawCaretAndSelection(style);
  }
  return text;
}

}  // namespace

// Pasted newlines become spaces, and Enter is left unhandled.
std::string Gui::TextField(const Rect& rect, std::string text, const GuiStyle& style) {
  return EditText(rect, std::move(text), style, false);
}

// Enter inserts a newline and is used up.
std::string Gui::TextArea(const Rect& rect, std::string text, const GuiStyle& style) {
  return EditText(rect, std::move(text), style, true);
}

}  // namespace Vell
