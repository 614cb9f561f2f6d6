#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/widgets/RecyclingScroller.h"

namespace Halcyra {

/// A data source of a recycling scroller made of three script functions. It checks nothing: all three must be set
/// before the scroller first asks, and their errors pass to the scroller's caller.
class ListViewDelegate final : public Vell::UI::RecyclingScroller::DataSource {
 public:
  using NumberOfCellsDelegate = Vell::Callback<int()>;
  using CellViewSizeDelegate = Vell::Callback<int(int dataIndex)>;
  using CellViewDelegate = Vell::Callback<Vell::Ref<Vell::UI::ScrollerCell>(
      Vell::Ref<Vell::UI::RecyclingScroller> scroller, int dataIndex, int cellIndex)>;

  static void Describe(Vell::TypeBuilder<ListViewDelegate>& type);

  /// What `numberOfCellsDel` answers; 0 without one.
  int GetNumberOfCells(Vell::UI::RecyclingScroller& scroller) override;
  float GetCellViewSize(Vell::UI::RecyclingScroller& scroller, int dataIndex) override;
  Vell::Ref<Vell::UI::ScrollerCell> GetCellView(Vell::UI::RecyclingScroller& scroller, int dataIndex,
                                                int cellIndex) override;

  NumberOfCellsDelegate numberOfCellsDel;  ///< Gives the number of cells at each reload; nil counts none.
  /// Gives a cell's length along the scroll axis by its data index, in units; nil makes every cell 0 long.
  CellViewSizeDelegate cellViewSizeDel;
  /// Gives the cell view for a data index and a cell index, usually from `scroller:GetCellView(template)`.
  CellViewDelegate cellViewDel;
};

}  // namespace Halcyra
