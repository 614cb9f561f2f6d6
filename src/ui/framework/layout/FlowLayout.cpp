/*
 * Breaks the children into rows, and either measures those rows or places the children along one
 * axis. Both kinds of pass run through SetLayout, which rewrites the row list and the row widths
 * each time. Middle alignment reads the height stored by CalculateLayoutInputVertical, so that
 * must run before the rows are placed vertically. When a fitter drives the width, rows wrap at the
 * configured working width instead of the rectangle's, and the horizontal input measures them
 * first.
 */
#include "ui/framework/layout/FlowLayout.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/Layout.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

// Column and Row rely on the anchors being numbered row by row, three to a row: value 5 gives
// column 2 and row 1, which is middle right.
int Column(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int Row(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }
Axis AxisOf(int axis) { return axis == 0 ? Axis::Horizontal : Axis::Vertical; }

}  // namespace

bool FlowLayout::IsCenterAlign() const { return Column(ChildAlignment()) == 1; }
bool FlowLayout::IsRightAlign() const { return Column(ChildAlignment()) == 2; }
bool FlowLayout::IsMiddleAlign() const { return Row(ChildAlignment()) == 1; }
bool FlowLayout::IsLowerAlign() const { return Row(ChildAlignment()) == 2; }

// The fitter is looked up until one is found and then kept, but its mode is read on each call, so
// a changed mode counts from the next pass.
bool FlowLayout::Fitted() {
  if (!contentSizeFitter) contentSizeFitter = GetComponent<ContentSizeFitter>();
  return contentSizeFitter && contentSizeFitter->HorizontalFit() != ContentSizeFitter::FitMode::Unconstrained;
}

void FlowLayout::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const bool fitted = Fitted();
  // The fitter sizes the width by the widest row, so the rows are measured first.
  if (fitted) CalculateLayoutInputVertical();
  // With a widest child minimum of 80 and padding of 20 this is 100; when fitted, a minRowWidth of
  // 150 and a measured row of 240 raise it to 240.
  float minWidth = GetGreatestMinimumChildWidth() + GetPadding().Total(Axis::Horizontal);
  if (fitted) minWidth = std::max({minWidth, minRowWidth, maxRowWidth});
  SetLayoutInput(Axis::Horizontal, minWidth, -1, -1);
}

// Only this method stores layoutHeight; UpdateLayoutVertical reports a height but leaves the
// stored one as it was.
void FlowLayout::CalculateLayoutInputVertical() { layoutHeight = SetLayout(1, true); }

float FlowLayout::GetGreatestMinimumChildWidth() const {
  float widest = 0;
  for (const Ref<RectTransform>& child : RectChildren()) {
    if (child) widest = std::max(widest, Layout::MinSize(*child, Axis::Horizontal));
  }
  return widest;
}

float FlowLayout::SetLayout(int axis, bool layoutInput) { return SetLayout(axis, layoutInput, RectChildren()); }

float FlowLayout::SetLayout(int axis, bool layoutInput, const std::vector<Ref<RectTransform>>& children) {
  const Padding& padding = GetPadding();
  const RectTransform& rect = GetRectTransform();
  const float groupHeight = rect.Size().y;
  // A fitted rectangle gets its width from the rows, so wrapping by that width would be circular.
  // The working width is used as it is, without taking padding off.
  const float workingWidth = Fitted() ? workingRowWidth : rect.Size().x - padding.Total(Axis::Horizontal);
  const bool lower = IsLowerAlign();

  // offsetY is counted from the edge where the rows begin: the bottom for a lower-aligned group,
  // otherwise the top.
  float offsetY = static_cast<float>(lower ? padding.bottom : padding.top);
  lastRowWidth = 0;
  maxRowWidth = 0;
  float rowWidth = 0;
  float rowHeight = 0;
  int rowIndex = 0;
  rowList.clear();

  std::vector<Ref<RectTransform>> order;
  order.reserve(children.size());
  for (const Ref<RectTransform>& child : children) {
    if (child) order.push_back(child);
  }
  // Lower alignment fills from the bottom, so the last children come first and a short row ends up
  // on top. Five children at two to a row give 4 5 at the bottom, 2 3 above and 1 on top; row
  // index 0, and its rowPadding, then belong to the bottom row.
  if (lower) std::reverse(order.begin(), order.end());

  for (size_t i = 0; i < order.size(); ++i) {
    const RectTransform& child = *order[i];
    // Capping the width lets an oversized child fit a row by itself, and means that an empty row
    // never triggers a break.
    const float width = std::min(Layout::PreferredSize(child, Axis::Horizontal), workingWidth);
    const float height = Layout::PreferredSize(child, Axis::Vertical);
    // rowWidth already holds the gap after the previous child. With a width of 100, a gap of 10
    // and children of 45, the second reaches 55 + 45 = 100 and stays; the third would reach 110 +
    // 45 and starts a new row.
    if (rowWidth + width > workingWidth) {
      if (!layoutInput) {
        rowWidth -= spacing.x;
        LayoutRow(rowList, rowWidth, rowHeight, workingWidth, padding.Leading(Axis::Horizontal),
                  CalculateRowVerticalOffset(groupHeight, offsetY, rowHeight), axis, rowIndex);
        ++rowIndex;
      }
      rowList.clear();
      offsetY += rowHeight + spacing.y;
      rowWidth = 0;
      rowHeight = 0;
    }
    rowList.push_back(order[i]);
    rowHeight = std::max(rowHeight, height);
    rowWidth += width;
    if (i + 1 < order.size()) rowWidth += spacing.x;
    maxRowWidth = std::max(maxRowWidth, rowWidth);
  }

  if (!layoutInput) {
    // The last row has no spacing after it, yet loses one: stored templates are tuned to that.
    rowWidth -= spacing.x;
    // In a last row of two or more, each child is capped one gap below the working width: 90 for a
    // width of 100 and a gap of 10.
    const float room = workingWidth - (rowList.size() >= 2 ? spacing.x : 0);
    LayoutRow(rowList, rowWidth, rowHeight, room, padding.Leading(Axis::Horizontal),
              CalculateRowVerticalOffset(groupHeight, offsetY, rowHeight), axis, rowIndex);
  }
  rowList.clear();
  // Without children, a placing pass has just taken a gap off zero; the floor keeps the reported
  // width from going negative.
  lastRowWidth = std::max(rowWidth, 0.0f);

  // Row gaps are added only at breaks, so none follows the last row. Rows of 20 and 30 with a gap
  // of 4 and padding of 5 at each end total 5 + 20 + 4 + 30 + 5 = 64.
  const float total = offsetY + rowHeight + static_cast<float>(lower ? padding.top : padding.bottom);
  if (layoutInput && axis == 1) SetLayoutInput(Axis::Vertical, total, total, -1);
  return total;
}

// In a group 200 high, a lower-aligned row of 30 at offset 10 has its top at 160. With middle
// alignment and a layoutHeight of 120, each row moves down by 100 - 60 = 40.
float FlowLayout::CalculateRowVerticalOffset(float groupHeight, float offsetY, float rowHeight) const {
  if (IsLowerAlign()) return groupHeight - offsetY - rowHeight;
  if (IsMiddleAlign()) return offsetY + groupHeight * 0.5f - layoutHeight * 0.5f;
  return offsetY;
}

void FlowLayout::LayoutRow(const std::vector<Ref<RectTransform>>& contents, float rowWidth, float rowHeight,
                           float maxWidth, float offsetX, float offsetY, int axis, int rowIndex) {
  if (rowIndex >= 0 && static_cast<size_t>(rowIndex) < rowPadding.size()) offsetX += rowPadding[rowIndex];
  // The size delta, not the rectangle's width: templates are tuned to it.
  const float groupWidth = GetRectTransform().SizeDelta().x;
  if (IsCenterAlign()) {
    offsetX += (groupWidth - rowWidth) * 0.5f;
  } else if (IsRightAlign()) {
    offsetX += groupWidth - rowWidth;
  }
  const bool lower = IsLowerAlign();
  const size_t count = contents.size();
  for (size_t k = 0; k < count; ++k) {
    // A lower-aligned group builds its rows backwards; walking them backwards again keeps the children's order.
    const Ref<RectTransform>& entry = contents[lower ? count - 1 - k : k];
    if (!entry) continue;
    RectTransform& child = *entry;
    const float width = std::min(Layout::PreferredSize(child, Axis::Horizontal), maxWidth);
    const float height = Layout::PreferredSize(child, Axis::Vertical);
    float y = offsetY;
    // A middle-aligned group centres children in their rows whatever rowAlignment says. In a row
    // of 40, a child of 20 moves down 10 when centred and 20 when lower.
    if (IsMiddleAlign() || rowAlignment == RowAnchor::Middle) {
      y += (rowHeight - height) * 0.5f;
    } else if (lower || rowAlignment == RowAnchor::Lower) {
      y += rowHeight - height;
    }
    // A pass writes one axis only, so a full layout needs both a horizontal and a vertical pass.
    if (AxisOf(axis) == Axis::Horizontal) {
      PlaceChild(child, Axis::Horizontal, offsetX, width);
    } else {
      PlaceChild(child, Axis::Vertical, y, height);
    }
    if (k + 1 < count) offsetX += width + spacing.x;
  }
}

// SetLayout is overloaded, so a lambda picks the form that works on the group's own children.
void FlowLayout::Describe(TypeBuilder<FlowLayout>& type) {
  type.Unnamed()
      .Field("spacing", &FlowLayout::spacing)
      .Field("rowAlignment", &FlowLayout::rowAlignment)
      .Field("workingRowWidth", &FlowLayout::workingRowWidth)
      .Field("minRowWidth", &FlowLayout::minRowWidth)
      .Field("rowPadding", &FlowLayout::rowPadding)
      .Field("contentSizeFitter", &FlowLayout::contentSizeFitter)
      .Property("Spacing", &FlowLayout::Spacing)
      .Property("WorkingRowWidth", &FlowLayout::WorkingRowWidth)
      .Property("LastRowWidth", &FlowLayout::LastRowWidth, &FlowLayout::SetLastRowWidth)
      .Property("IsCenterAlign", &FlowLayout::IsCenterAlign)
      .Property("IsRightAlign", &FlowLayout::IsRightAlign)
      .Property("IsMiddleAlign", &FlowLayout::IsMiddleAlign)
      .Property("IsLowerAlign", &FlowLayout::IsLowerAlign)
      .Method("CalculateLayoutInputHorizontal", &FlowLayout::CalculateLayoutInputHorizontal)
      .Method("CalculateLayoutInputVertical", &FlowLayout::CalculateLayoutInputVertical)
      .Method("SetLayoutHorizontal", &FlowLayout::SetLayoutHorizontal)
      .Method("SetLayoutVertical", &FlowLayout::SetLayoutVertical)
      .Method("UpdateLayoutHorizontal", &FlowLayout::UpdateLayoutHorizontal)
      .Method("UpdateLayoutVertical", &FlowLayout::UpdateLayoutVertical)
      .Method("SetLayout",
              [](FlowLayout& layout, int axis, bool layoutInput) { return layout.SetLayout(axis, layoutInput); });
}

}  // namespace Halcyra
