/*
 * Works out where equal cells lie from an index alone, so no positions are stored. An index splits
 * into a line (index / `Arrange()`) and a place within it (the remainder), and `Pitch()` turns
 * both into distances. `ListView` asks for the content size first, then for the range in view, and
 * then has each new cell laid out.
 */
#include "ui/framework/views/GridView.h"

#include <cmath>

#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using UI::Axis;

Vector2 GridView::CalculateContentSize(int cellCount) {
  // Rounds up, so a part-filled line counts: 10 cells in lines of 3 make 9 / 3 + 1 = 4 lines. With
  // cells of 100 and a spacing of 10 they take 4 * 100 + 3 * 10 = 430, as no gap follows the last
  // line.
  const int lines = cellCount > 0 ? (cellCount - 1) / Arrange() + 1 : 0;
  const auto columns = static_cast<float>(IsVertical() ? Arrange() : lines);
  const auto rows = static_cast<float>(IsVertical() ? lines : Arrange());
  return {cellSize.x * columns + spacing.x * (columns - 1), cellSize.y * rows + spacing.y * (rows - 1)};
}

bool GridView::HasPitch() const { return (IsVertical() ? Pitch().y : Pitch().x) > 0; }

// Adding the spacing makes a position in the gap after a line count as the next line. With cells
// of 100, a spacing of 10 and 3 cells a line, position 99 gives index 0 and position 100 gives 110
// / 110 = 1, so index 3. `HasPitch` must hold, or this divides by zero.
int GridView::LineStart(float position, Axis axis) const {
  return Math::ToInt(Arrange() * std::floor((UI::Along(spacing, axis) + position) / UI::Along(Pitch(), axis)));
}

// The end is exclusive: with the same sizes, position 230 gives floor(225 / 110) = 2, so three
// lines and index 9. It may pass the last cell; `VisibleRange` clamps it.
int GridView::LineEnd(float position, Axis axis) const {
  const float line = std::floor((position - UI::Along(spacing, axis) * 0.5F) / UI::Along(Pitch(), axis));
  return Math::ToInt(Arrange() * (static_cast<double>(line) + 1));
}

std::pair<int, int> GridView::CalculateCurrentActiveCellRange(Vector2 scrollPosition) {
  if (!HasPitch()) return {0, 0};
  const Vector2 content = ContentSize();
  const Vector2 view = ViewSize();
  if (IsVertical()) {
    // Rows count from the top of the content.
    const float scrolled = scrollPosition.y * (content.y - view.y);
    // `scrolled` is measured from the bottom, so both edges are turned round. With a content of
    // 1000, a view of 400 and a scroll position of 1, `scrolled` is 600 and the view spans 0 to
    // 400 from the top.
    return {LineStart(content.y - (view.y + scrolled), Axis::Vertical), LineEnd(content.y - scrolled, Axis::Vertical)};
  }
  const float scrolled = scrollPosition.x * (content.x - view.x);
  return {LineStart(scrolled, Axis::Horizontal), LineEnd(view.x + scrolled, Axis::Horizontal)};
}

void GridView::LayoutCell(GameObject& cell, int index) {
  UI::RectTransform& rect = UI::RectTransform::Of(cell);
  const int column = index % Arrange();
  const int line = index / Arrange();
  const auto slot = static_cast<float>(fillDirection == FillDirectionEnum::Forward ? column : Arrange() - 1 - column);
  const Vector2 pitch = Pitch();
  rect.SetAnchors(Vector2::Zero, Vector2::Zero);
  rect.SetSizeDelta(cellSize);
  if (IsVertical()) {
    rect.SetPivot({0, 1});
    // The pivot is the cell's top left corner while the anchor is the content's bottom left, so
    // lines are subtracted from the content's height.
    rect.SetAnchoredPosition({pitch.x * slot, ContentSize().y - pitch.y * static_cast<float>(line)});
  } else {
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({pitch.x * static_cast<float>(line), pitch.y * slot});
  }
}

Vector2 GridView::GetCellPositionAtIndex(int index) {
  const auto column = static_cast<float>(index % Arrange());
  const auto line = static_cast<float>(index / Arrange());
  const Vector2 pitch = Pitch();
  return IsVertical() ? Vector2(pitch.x * column, pitch.y * line) : Vector2(pitch.x * line, pitch.y * column);
}

void GridView::UpdateSnapping() {
  if (!snapping || !HasPitch()) return;
  const Axis axis = IsVertical() ? Axis::Vertical : Axis::Horizontal;
  const float hidden = UI::Along(ContentSize() - ViewSize(), axis);
  const float scrolled = UI::Along(NormalizedPosition(), axis) * hidden;
  const int first = LineStart(scrolled + UI::Along(cellSize, axis) * 0.5F, axis);
  const float edge = UI::Along(GetCellPositionAtIndex(first), axis);
  // The content is anchored and pivoted at its centre by `RefreshSize`, so a scroll of `edge` puts
  // it at half the hidden length less `edge`.
  SnapAlong(axis, hidden * 0.5F - edge, snapSpeed);
}

void GridView::Describe(TypeBuilder<GridView>& type) {
  RegisterEnum<ScrollDirectionEnum>(
      {{"Horizontal", ScrollDirectionEnum::Horizontal}, {"Vertical", ScrollDirectionEnum::Vertical}});
  RegisterEnum<FillDirectionEnum>({{"Forward", FillDirectionEnum::Forward}, {"Reverse", FillDirectionEnum::Reverse}});
  // Each view has enumerations of these names, so scripts find them under the view.
  TypeBuilder<ScrollDirectionEnum>().ScriptName("GridView.ScrollDirectionEnum");
  TypeBuilder<FillDirectionEnum>().ScriptName("GridView.FillDirectionEnum");
  // `SetSpacing` and `SetCellSize` only store their value; cells already placed move at the next
  // `Reload`.
  type.Field("scrollDirection", &GridView::scrollDirection)
      .Field("fillDirection", &GridView::fillDirection)
      .Field("spacing", &GridView::spacing)
      .Field("cellSize", &GridView::cellSize)
      .Field("arrangeCount", &GridView::arrangeCount)
      .Field("snapping", &GridView::snapping)
      .Field("snapSpeed", &GridView::snapSpeed)
      .Method("SetSpacing", &GridView::SetSpacing)
      .Method("SetCellSize", &GridView::SetCellSize);
}

}  // namespace Halcyra
