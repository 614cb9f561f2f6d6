#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Vell::UI {

/// Puts its children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  /// The corner of the first cell.
  enum class Corner {
    UpperLeft,   ///< Rows run rightwards and columns downwards.
    UpperRight,  ///< Rows run leftwards and columns downwards.
    LowerLeft,   ///< Rows run rightwards and columns upwards.
    LowerRight,  ///< Rows run leftwards and columns upwards.
  };
  /// What fixes the number of rows and columns.
  enum class Constraint {
    Flexible,          ///< As many cells as fit the rectangle.
    FixedColumnCount,  ///< The constraint count of columns, and as many rows as the children need.
    FixedRowCount,     ///< The constraint count of rows, and as many columns as the children need.
  };

  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { Change(cellSize, value); }
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value) { Change(spacing, value); }
  Corner StartCorner() const { return startCorner; }
  void SetStartCorner(Corner value) { Change(startCorner, value); }
  Axis StartAxis() const { return startAxis; }
  void SetStartAxis(Axis value) { Change(startAxis, value); }
  Constraint GetConstraint() const { return constraint; }
  void SetConstraint(Constraint value) { Change(constraint, value); }
  int ConstraintCount() const { return constraintCount; }
  void SetConstraintCount(int value) { Change(constraintCount, value); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  int ChildCount() const { return static_cast<int>(RectChildren().size()); }
  /// How many cells there is room for along an axis; at least one.
  int Capacity(Axis axis) const;
  /// The length of that many cells and the gaps between them.
  float Extent(Axis axis, int cells) const;

  Vector2 cellSize{100, 100};                    ///< The size that every child is given.
  Vector2 spacing;                               ///< The gaps between columns and between rows.
  Corner startCorner = Corner::UpperLeft;        ///< The corner of the first cell.
  Axis startAxis = Axis::Horizontal;             ///< The direction that is filled first.
  Constraint constraint = Constraint::Flexible;  ///< What fixes the number of rows and columns.
  int constraintCount = 2;                       ///< The number of columns or rows that a fixed constraint keeps.
};

}  // namespace Vell::UI
