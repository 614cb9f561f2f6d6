/*
 * Lays out the whole text of an input field, picks the slice from `first` to `end` that fits the
 * label and holds the caret, and hands the label that slice. `Show` sets the state that the
 * queries and `Animate` read, so it has to run before them and again once `IsOutdated` is true.
 * `whole` counts positions in the full text and `shown` counts from `first`, so crossing between
 * them adds or subtracts `first`. The generators measure in pixels, the label in units.
 */
#include "engine/ui/widgets/InputFieldView.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Utf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Text.h"

namespace Vell::UI {
namespace {

/// Seconds for which the caret shows, and then hides.
constexpr float BlinkSeconds = 0.55f;

}  // namespace

void CaretGraphic::SetRects(std::vector<Rect> value) {
  if (Assign(rects, value)) SetVerticesDirty();
}

void CaretGraphic::PopulateMesh(VertexBuilder& builder) {
  for (const Rect& rect : rects) builder.AddRect(rect, GetColor(), {});
}

void CaretGraphic::Describe(TypeBuilder<CaretGraphic>& type) { type.Unnamed(); }

void InputFieldView::Show(Text& label, const Content& content) {
  labelSize = label.GetRectTransform().Size();
  pixelsPerUnit = label.PixelsPerUnit();
  label.SetRichText(false);
  label.SetHorizontalOverflow(content.multiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
  label.SetVerticalOverflow(VerticalWrapMode::Overflow);
  const TextSettings settings = label.GenerationSettings(labelSize);
  whole.Populate(content.text, settings);

  // Without focus the caret counts as 0, which scrolls the slice back to the start of the text.
  caret = content.focused ? content.caret : 0;
  content.multiLine ? ChooseLines(content.text, labelSize.y * pixelsPerUnit)
                    : ChooseColumns(labelSize.x * pixelsPerUnit);
  const std::u16string_view part = std::u16string_view(content.text).substr(first, end - first);
  shown.Populate(part, settings);
  label.SetText(Utf::ToUtf8(part));
  ShowCaret(label, content);
}

bool InputFieldView::IsOutdated(const Text& label) const {
  return label.GetRectTransform().Size() != labelSize || label.PixelsPerUnit() != pixelsPerUnit;
}

void InputFieldView::Animate() {
  if (!marker) return;
  // The phase runs from 0 to 1.1 seconds: 0.7 seconds after `Show` the caret is hidden, at 1.2 it
  // is back.
  const bool hidden = blinks && Math::Repeat(Time::UnscaledTime() - blinkStart, 2 * BlinkSeconds) >= BlinkSeconds;
  marker->SetTint(hidden ? Color::Clear : Color::White);
}

int InputFieldView::IndexAt(Vector2 localPoint) const {
  if (shown.Carets().empty()) return 0;
  const Vector2 point = localPoint * pixelsPerUnit;
  const int index = first + shown.IndexAt(point);
  // The result can be -1, or one more than the text's length, when the slice touches that end of
  // the text.
  if (index == first && point.x < shown.Carets().front().top.x) return index - 1;
  return index == end && point.x > shown.Carets().back().top.x ? index + 1 : index;
}

int InputFieldView::IndexBelowCaret(int lines) const {
  const int line = whole.LineOf(caret) + lines;
  if (line < 0) return 0;
  if (line >= std::ssize(whole.Lines())) return whole.VisibleCharacterCount();
  // Heights grow upwards, so one pixel below the line's top lies inside that line. Keeping the
  // caret's x holds its column.
  return whole.IndexAt({whole.Carets()[caret].top.x, whole.Lines()[line].top - 1});
}

Vector2 InputFieldView::CaretPoint() const { return Between(caret - first, caret - first).Min(); }

void InputFieldView::ChooseColumns(float width) {
  const std::span<const TextCaret> carets = whole.Carets();
  const int length = whole.VisibleCharacterCount();
  const auto fits = [&](int from, int to) { return carets[to].top.x - carets[from].top.x <= width; };
  // A unit without an advance is the second half of a pair, or a mark on the character before it.
  const auto continues = [&](int index) { return index > 0 && index < length && carets[index].advance == 0; };
  // With units 10 pixels wide, a width of 50, 12 units and the caret moving from 0 to 8, `first`
  // climbs to 3 and `end` stays at 8. Moving on to 5 leaves the slice alone. The step back before
  // that fills room that opens at the right after a deletion.
  first = std::min(first, caret);
  while (first > 0 && fits(first - 1, length)) --first;
  while (first < caret && (!fits(first, caret) || continues(first))) ++first;
  end = caret;
  while (end < length && (fits(first, end + 1) || continues(end))) ++end;
}

void InputFieldView::ChooseLines(std::u16string_view text, float height) {
  const std::span<const TextLine> lines = whole.Lines();
  const int count = static_cast<int>(lines.size());
  const auto fits = [&](int from, int to) { return lines[from].top - lines[to].top + lines[to].height <= height; };
  int bottom = whole.LineOf(caret);
  int top = std::min(whole.LineOf(first), bottom);
  while (top > 0 && fits(top - 1, count - 1)) --top;
  while (top < bottom && !fits(top, bottom)) ++top;
  while (bottom + 1 < count && fits(top, bottom + 1)) ++bottom;
  first = lines[top].startIndex;
  end = bottom + 1 < count ? lines[bottom + 1].startIndex : whole.VisibleCharacterCount();
  // A line feed at the end of the last shown line would add another.
  if (bottom + 1 < count && text[end - 1] == u'\n') --end;
}

void InputFieldView::ShowCaret(Text& label, const Content& content) {
  if (!content.focused) {
    if (marker) marker->SetRects({});
    blinks = false;
    return;
  }
  if (!marker) {
    GameObject& object = *Create<GameObject>("Caret", &label.GetTransform());
    object.SetLayer(label.GetGameObject().Layer());
    marker = object.AddComponent<CaretGraphic>();
    marker->SetHideFlags(HideFlags::DontSave);
    marker->SetRaycastTarget(false);
  }
  // The rectangles are in the label's space, whose origin is its pivot, so the stretched caret
  // object needs the same pivot.
  marker->GetRectTransform().SetPivot(label.GetRectTransform().Pivot());
  marker->GetRectTransform().Stretch();

  std::vector<Rect> rects;
  const int to = std::min(content.selectionEnd, end) - first;
  // One rectangle for each line: with lines starting at 0, 10 and 20, a selection from 5 to 25
  // gives 5-10, 10-20 and 20-25.
  for (int from = std::max(content.selectionStart, first) - first; from < to;) {
    const auto next = static_cast<size_t>(shown.LineOf(from)) + 1;
    const int stop = next < shown.Lines().size() ? std::min(to, shown.Lines()[next].startIndex) : to;
    rects.push_back(Between(from, stop));
    from = stop;
  }
  blinks = rects.empty();
  if (blinks) rects.push_back(Between(caret - first, caret - first));
  // Restarting the phase keeps the caret visible right after each edit or move.
  blinkStart = Time::UnscaledTime();
  marker->SetColor(blinks ? label.GetColor() : content.selectionColor);
  marker->SetRects(std::move(rects));
  Animate();
}

Rect InputFieldView::Between(int from, int to) const {
  const std::span<const TextCaret> carets = shown.Carets();
  const Vector2 top = carets[from].top;
  // The right edge comes from the last unit's advance, since the caret at `to` may already be on
  // the next line. An empty range gets a bar about one unit wide, at least one whole pixel.
  const float width =
      to > from ? carets[to - 1].top.x + carets[to - 1].advance - top.x : std::max(1.0f, std::round(pixelsPerUnit));
  const float height = shown.Lines()[shown.LineOf(from)].height;
  return {Vector2(top.x, top.y - height) / pixelsPerUnit, Vector2(width, height) / pixelsPerUnit};
}

}  // namespace Vell::UI
