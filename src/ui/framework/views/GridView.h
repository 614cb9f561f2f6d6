#pragma once

#include "ui/framework/views/ListView.h"

namespace Halcyra {

/// A list of equal cells in lines of `arrangeCount`: rows that run down from the top of a vertical grid, columns that
/// run right from the left of a horizontal one. It can snap so that whole cells line up with the view's edge.
class GridView : public ListView {
 public:
  /// The axis along which a grid scrolls.
  enum class ScrollDirectionEnum {
    Horizontal,  ///< Sideways, in columns.
    Vertical,    ///< Up and down, in rows.
  };
  /// The order of the cells within a line: from the left (or bottom), or from the right (or top).
  enum class FillDirectionEnum {
    Forward,  ///< From the left, or the bottom.
    Reverse,  ///< From the right, or the top.
  };

  static void Describe(Vell::TypeBuilder<GridView>& type);

  void SetSpacing(Vell::Vector2 value) { spacing = value; }
  void SetCellSize(Vell::Vector2 value) { cellSize = value; }

  Vell::Vector2 CalculateContentSize(int cellCount) override;
  std::pair<int, int> CalculateCurrentActiveCellRange(Vell::Vector2 scrollPosition) override;
  void LayoutCell(Vell::GameObject& cell, int index) override;
  Vell::Vector2 GetCellPositionAtIndex(int index) override;
  void UpdateSnapping() override;

 private:
  bool IsVertical() const { return scrollDirection == ScrollDirectionEnum::Vertical; }
  /// Below 1 counts as 1.
  int Arrange() const { return std::max(arrangeCount, 1); }
  Vell::Vector2 Pitch() const { return cellSize + spacing; }
  /// The first index of the line at a distance along an axis, and the end index of the line there.
  int LineStart(float position, Vell::UI::Axis axis) const;
  int LineEnd(float position, Vell::UI::Axis axis) const;
  /// Whether cells have a length along the scroll axis; a grid without one shows nothing and does not snap.
  bool HasPitch() const;

  /// Whether the grid scrolls sideways, its lines being columns, or up and down, its lines being rows.
  ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Horizontal;
  FillDirectionEnum fillDirection = FillDirectionEnum::Forward;  ///< The order of the cells within a line.
  Vell::Vector2 spacing;                                         ///< Between cells, in x and y.
  Vell::Vector2 cellSize;                                        ///< Of every cell.
  int arrangeCount = 1;   ///< Cells a line: a row of a vertical grid, a column of a horizontal one.
  bool snapping = false;  ///< Whether the view eases so that whole cells line up with its edge once scrolling slows.
  float snapSpeed = 5;    ///< The share of the way a second.
};

}  // namespace Halcyra
