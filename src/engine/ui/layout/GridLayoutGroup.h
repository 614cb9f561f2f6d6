#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Vell::UI {

/// Puts its children in cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { Change(cellSize, value); }
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value) { Change(spacing, value); }
  Corner StartCorner() const { return startCorner; }
  void SetStartCorner(Corner value) { Change(startCorner, value); }
  /// The direction that is filled first.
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

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
};

}  // namespace Vell::UI
