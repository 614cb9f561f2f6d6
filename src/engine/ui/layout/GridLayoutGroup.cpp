/*
 * Sizes and places children in a grid of equal cells. Measuring turns a number of columns and rows
 * into the width and height to ask for; placing gives every child its size with the widths, but
 * its position only with the heights. Both rest on the child list that the horizontal measuring
 * collects, so that call has to come first.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {
namespace {

// Rounds up: 7 children in lines of 3 give 3 lines, 6 give 2. The divisor must not be 0.
int DivideUp(int count, int divisor) { return count / divisor + (count % divisor != 0 ? 1 : 0); }

}  // namespace

int GridLayoutGroup::Capacity(Axis axis) const {
  if (constraint != Constraint::Flexible) {
    const int fixed = std::max(1, constraintCount);
    // True when the constraint names this very axis: columns with horizontal, or rows with
    // vertical. The other axis gets what the children need, so 7 children in 3 fixed columns make
    // 3 rows.
    const bool isFixed = (constraint == Constraint::FixedColumnCount) == (axis == Axis::Horizontal);
    return isFixed ? fixed : std::max(1, DivideUp(ChildCount(), fixed));
  }
  const float pitch = Along(cellSize + spacing, axis);
  // The last cell has no gap after it, so one spacing is added to the room to match the pitch.
  // Cells of 100 with gaps of 10 in 320 give 330 / 110 = 3.
  const float room = Along(GetRectTransform().Size() + spacing, axis) - GetPadding().Total(axis);
  // The small addition keeps an exact fit from being rounded down to one cell fewer. A pitch of 0
  // or less cannot be divided by, so all children then share one line.
  return std::max(1, pitch > 0 ? Math::FloorToInt((room + 0.001f) / pitch) : ChildCount());
}

float GridLayoutGroup::Extent(Axis axis, int cells) const {
  return cells > 0 ? Along(cellSize + spacing, axis) * static_cast<float>(cells) - Along(spacing, axis) : 0;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const auto width = [&](int columns) {
    return GetPadding().Total(Axis::Horizontal) + Extent(Axis::Horizontal, columns);
  };
  const bool flexible = constraint == Constraint::Flexible;
  // The width is not settled yet, so a flexible grid asks for a roughly square shape: 7 children
  // prefer 3 columns, with one column as the minimum.
  const int columns = flexible ? Math::CeilToInt(std::sqrt(ChildCount())) : Capacity(Axis::Horizontal);
  SetLayoutInput(Axis::Horizontal, width(flexible ? 1 : columns), width(columns), -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  // The width is final by now, so a flexible grid can count the columns that really fit and derive
  // its rows from them.
  const int rows = constraint == Constraint::FixedRowCount ? Capacity(Axis::Vertical)
                                                           : DivideUp(ChildCount(), Capacity(Axis::Horizontal));
  const float height = GetPadding().Total(Axis::Vertical) + Extent(Axis::Vertical, rows);
  SetLayoutInput(Axis::Vertical, height, height, -1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // The places depend on the group's height too, so only the sizes can be given yet.
  for (const Ref<RectTransform>& child : RectChildren()) {
    child->SetAnchors(Vector2::Up, Vector2::Up);
    child->SetSizeDelta(cellSize);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  // Without children perLine would be 0, and DivideUp would divide by it.
  if (ChildCount() == 0) return;
  const int perLine = std::min(Capacity(startAxis), ChildCount());
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const int cells = axis == startAxis ? perLine : DivideUp(ChildCount(), perLine);
    // Reads the corner's number as one bit for each axis, so the order of the Corner entries
    // matters: LowerLeft is 2 and turns only the vertical axis round.
    const bool reversed = (static_cast<int>(startCorner) >> static_cast<int>(axis) & 1) != 0;
    const float start = StartOffset(axis, Extent(axis, cells));
    for (int index = 0; index < ChildCount(); ++index) {
      // With 3 in a line along the horizontal axis, index 4 lands in column 1 of row 1.
      const int cell = axis == startAxis ? index % perLine : index / perLine;
      const auto steps = static_cast<float>(reversed ? cells - 1 - cell : cell);
      PlaceChild(*RectChildren()[index], axis, start + Along(cellSize + spacing, axis) * steps, Along(cellSize, axis));
    }
  }
}

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  RegisterEnum<Corner>({{"UpperLeft", Corner::UpperLeft},
                        {"UpperRight", Corner::UpperRight},
                        {"LowerLeft", Corner::LowerLeft},
                        {"LowerRight", Corner::LowerRight}});
  RegisterEnum<Constraint>({{"Flexible", Constraint::Flexible},
                            {"FixedColumnCount", Constraint::FixedColumnCount},
                            {"FixedRowCount", Constraint::FixedRowCount}});
  type.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount)
      .Property("CellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
      .Property("Spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
      .Property("StartCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
      .Property("StartAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
      .Property("Constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint)
      .Property("ConstraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

}  // namespace Vell::UI
