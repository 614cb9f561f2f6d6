#pragma once

#include <memory>
#include <vector>

#include "ui/framework/views/ListView.h"

namespace Halcyra {

/// A list of cells of their own sizes, one after another from the bottom (or left) of the content, with `spacing`
/// after each. It asks `GetCellSizeDel` for every size once a reload, and finds the cells in view by bisection.
class LinearView : public ListView {
 public:
  /// The axis along which a linear view scrolls.
  enum class ScrollDirectionEnum {
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
  };

  static void Describe(Vell::TypeBuilder<LinearView>& type);

  Vell::Vector2 CalculateContentSize(int cellCount) override;
  std::pair<int, int> CalculateCurrentActiveCellRange(Vell::Vector2 scrollPosition) override;
  void LayoutCell(Vell::GameObject& cell, int index) override;
  Vell::Vector2 GetCellPositionAtIndex(int index) override;

 private:
  bool IsVertical() const { return scrollDirection == ScrollDirectionEnum::Vertical; }
  /// The first index whose offset is at least `position`, or the cell count when none is.
  int FirstAtOrAfter(float position) const;
  /// An index's entry, 0 for one outside the arrays.
  static float Entry(const std::vector<float>& array, int index);

  /// Whether the cells follow one another sideways or up and down.
  ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Horizontal;
  float spacing = 0;      ///< After every cell.
  bool snapping = false;  ///< Stored only: a linear view does not snap.
  /// Each cell's length along the axis and its offset from the content's start, from the last reload. They are
  /// replaced when too short and never shrink.
  std::vector<float> cellSizeArray;
  std::vector<float> cellOffsetArray;
};

}  // namespace Halcyra
