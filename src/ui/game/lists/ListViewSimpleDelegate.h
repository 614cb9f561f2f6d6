#pragma once

#include "engine/base/Callback.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/widgets/RecyclingScroller.h"

namespace Vell::UI {
class RectTransform;
}

namespace Halcyra {

class ListViewCell;

/// The data source of the recycling scroller on its object: one cell template whose copies the scripts fill. Errors
/// of the script functions are logged, and the scroller goes on.
class ListViewSimpleDelegate final : public Vell::Behaviour, public Vell::UI::RecyclingScroller::DataSource {
 public:
  using NumberOfCellsDelegate = Vell::Callback<int()>;
  using CellSizeDelegate = Vell::Callback<int(int dataIndex)>;
  using CellRefreshDelegate = Vell::Callback<void(Vell::Ref<ListViewCell> cell, int dataIndex, int cellIndex)>;

  static void Describe(Vell::TypeBuilder<ListViewSimpleDelegate>& type);

  /// 0 without `NumberOfCellsDel`.
  int GetNumberOfCells(Vell::UI::RecyclingScroller& scroller) override;
  /// `CellSizeDel`, or else the template's length along the scroll axis; 10 without a template.
  float GetCellViewSize(Vell::UI::RecyclingScroller& scroller, int dataIndex) override;
  /// A cell for the template that `CellRefreshDel` has filled; refreshing it later fills it again.
  Vell::Ref<Vell::UI::ScrollerCell> GetCellView(Vell::UI::RecyclingScroller& scroller, int dataIndex,
                                                int cellIndex) override;
  /// A new copy of the template.
  Vell::Ref<ListViewCell> CreateCell() const;

  /// The cell template that every cell is copied from; nil makes no cells.
  const Vell::Ref<ListViewCell>& CellPrefab() const { return cellPrefab; }
  void SetCellPrefab(const Vell::Ref<ListViewCell>& value);

  /// Asked for the number of cells each time the list lays itself out; without it the list is empty.
  NumberOfCellsDelegate NumberOfCellsDel;
  /// Gives a cell's length along the scroll axis by its data index, in units; nil takes the template's.
  CellSizeDelegate CellSizeDel;
  /// Fills a cell with the data of its index, when it comes into view and whenever it is refreshed.
  CellRefreshDelegate CellRefreshDel;

 private:
  void OnCreate() override;
  void Refresh(const Vell::Ref<ListViewCell>& cell, int dataIndex, int cellIndex);

  Vell::Ref<ListViewCell> cellPrefab;
  /// The template's rectangle, whose length sizes the cells when `CellSizeDel` is nil.
  Vell::Ref<Vell::UI::RectTransform> cellPrefabRect;
  /// The recycling scroller on the object, found when the component is created.
  Vell::Ref<Vell::UI::RecyclingScroller> scroller;
};

}  // namespace Halcyra
