/*
 * Lays out cells of differing lengths from two arrays, one of lengths and one of running offsets.
 * `CalculateContentSize` fills both during a reload, and the range, layout and position methods
 * only read them, so a changed cell size has no effect until the next reload.
 */
#include "ui/framework/views/LinearView.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;
using UI::Axis;

Vector2 LinearView::CalculateContentSize(int cellCount) {
  if (cellCount <= 0) return Vector2::Zero;
  const auto count = static_cast<size_t>(cellCount);
  // Entries past the present count may remain from a longer list, so readers must go by the cell
  // count and not by the array's size.
  if (cellSizeArray.size() < count) cellSizeArray.assign(count, 0);
  if (cellOffsetArray.size() < count) cellOffsetArray.assign(count, 0);
  const Axis axis = IsVertical() ? Axis::Vertical : Axis::Horizontal;
  const Axis across = IsVertical() ? Axis::Horizontal : Axis::Vertical;
  float length = 0;
  float breadth = 0;
  for (int index = 0; index < cellCount; ++index) {
    const Vector2 size = GetCellSizeDel()(index);
    cellSizeArray[static_cast<size_t>(index)] = UI::Along(size, axis);
    // The offset is taken before this cell is added. Lengths 50, 80 and 30 with a spacing of 10
    // give offsets 0, 60 and 150 and a total of 190, which includes the gap after the last cell.
    cellOffsetArray[static_cast<size_t>(index)] = length;
    length += UI::Along(size, axis) + spacing;
    breadth = std::max(breadth, UI::Along(size, across));
  }
  return IsVertical() ? Vector2(breadth, length) : Vector2(length, breadth);
}

// Needs offsets that never fall, so a length plus the spacing must not be negative. For offsets 0,
// 60 and 150, position 70 rejects index 1, accepts index 2 and returns 2; position 151 finds none
// and returns the count, 3.
int LinearView::FirstAtOrAfter(float position) const {
  int low = 0;
  int high = std::min(CellCount(), static_cast<int>(cellOffsetArray.size()));
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (position <= cellOffsetArray[static_cast<size_t>(middle)]) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low < std::min(CellCount(), static_cast<int>(cellOffsetArray.size())) ? low : CellCount();
}

std::pair<int, int> LinearView::CalculateCurrentActiveCellRange(Vector2 scrollPosition) {
  const Axis axis = IsVertical() ? Axis::Vertical : Axis::Horizontal;
  const float extent = UI::Along(ViewSize(), axis);
  const float scrolled = UI::Along(scrollPosition, axis) * (UI::Along(ContentSize(), axis) - extent);
  int start = FirstAtOrAfter(scrolled);
  const int end = FirstAtOrAfter(scrolled + extent);
  // The cell that the position falls inside begins before it.
  if (start > 0) --start;
  return {start, end};
}

float LinearView::Entry(const std::vector<float>& array, int index) {
  return index >= 0 && static_cast<size_t>(index) < array.size() ? array[static_cast<size_t>(index)] : 0;
}

void LinearView::LayoutCell(GameObject& cell, int index) {
  UI::RectTransform& rect = UI::RectTransform::Of(cell);
  const Axis axis = IsVertical() ? Axis::Vertical : Axis::Horizontal;
  rect.SetAnchors(Vector2::Zero, Vector2::Zero);
  rect.SetPivot(Vector2::Zero);
  rect.SetAnchoredPosition(GetCellPositionAtIndex(index));
  // Only the length along the axis is set; across it the cell keeps its own size.
  rect.SetSizeDelta(UI::WithAlong(rect.SizeDelta(), axis, Entry(cellSizeArray, index)));
}

Vector2 LinearView::GetCellPositionAtIndex(int index) {
  const float offset = Entry(cellOffsetArray, index);
  return IsVertical() ? Vector2(0, offset) : Vector2(offset, 0);
}

void LinearView::Describe(TypeBuilder<LinearView>& type) {
  RegisterEnum<ScrollDirectionEnum>(
      {{"Horizontal", ScrollDirectionEnum::Horizontal}, {"Vertical", ScrollDirectionEnum::Vertical}});
  // Each view has enumerations of these names, so scripts find them under the view.
  TypeBuilder<ScrollDirectionEnum>().ScriptName("LinearView.ScrollDirectionEnum");
  type.Field("scrollDirection", &LinearView::scrollDirection)
      .Field("spacing", &LinearView::spacing)
      .Field("snapping", &LinearView::snapping);
}

}  // namespace Halcyra
