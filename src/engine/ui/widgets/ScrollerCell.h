#pragma once

#include "engine/ui/RectBehaviour.h"

namespace Vell::UI {

/// A cell view of a `RecyclingScroller`: the base of the component on a cell's template. The scroller keeps a cell that
/// scrolls out of view for the next one that its data source asks for with the same template.
class ScrollerCell : public RectBehaviour {
 public:
  static void Describe(TypeBuilder<ScrollerCell>& type);

  /// The data index that the cell shows now; -1 while it waits for reuse.
  int DataIndex() const { return dataIndex; }
  /// Its place in the scroller's list of cells.
  int CellIndex() const { return cellIndex; }
  bool IsActiveCell() const { return dataIndex >= 0; }

  /// Shows the cell's data again; the scroller calls it on each cell in view when asked to refresh them.
  virtual void RefreshCellView() {}

 private:
  friend class RecyclingScroller;

  int dataIndex = -1;
  int cellIndex = -1;
  Ref<ScrollerCell> source;  ///< The template that it was copied from.
};

}  // namespace Vell::UI
