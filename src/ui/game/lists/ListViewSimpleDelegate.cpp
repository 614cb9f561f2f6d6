/*
 * Feeds a recycling scroller from one cell template and three optional script functions for count,
 * size and drawing. `OnCreate` registers the component as the scroller's data source; the scroller
 * then asks for counts, sizes and views. `GetCellView` binds a view to its indexes and draws it
 * through `Refresh`, which later refreshes of the cell reach again through `refreshCell`.
 */
#include "ui/game/lists/ListViewSimpleDelegate.h"

#include <exception>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/game/lists/ListViewCell.h"

namespace Halcyra {

using namespace Vell;

void ListViewSimpleDelegate::OnCreate() {
  scroller = GetComponent<UI::RecyclingScroller>();
  if (scroller) scroller->SetDataSource(*this, Ref<ListViewSimpleDelegate>(*this));
  // The template may have been filled in as a plain field, so the setter runs here to derive
  // `cellPrefabRect` from it.
  SetCellPrefab(cellPrefab);
}

void ListViewSimpleDelegate::SetCellPrefab(const Ref<ListViewCell>& value) {
  cellPrefab = value;
  cellPrefabRect = cellPrefab ? Ref<UI::RectTransform>(cellPrefab->GetRectTransform()) : nullptr;
}

int ListViewSimpleDelegate::GetNumberOfCells(UI::RecyclingScroller& /*scroller*/) {
  return NumberOfCellsDel ? NumberOfCellsDel() : 0;
}

float ListViewSimpleDelegate::GetCellViewSize(UI::RecyclingScroller& scroller, int dataIndex) {
  if (CellSizeDel) {
    try {
      return static_cast<float>(CellSizeDel(dataIndex));
    } catch (const std::exception& error) {
      // A failing size function is logged, and the cell takes the template's size instead.
      Log::Error(error.what());
    }
  }
  if (!cellPrefabRect) return 10;
  const Vector2 size = cellPrefabRect->Size();
  // A template 200 wide and 80 high gives 80 in a vertical scroller and 200 in a horizontal one.
  return scroller.IsVertical() ? size.y : size.x;
}

Ref<UI::ScrollerCell> ListViewSimpleDelegate::GetCellView(UI::RecyclingScroller& scroller, int dataIndex,
                                                          int cellIndex) {
  const Ref<ListViewCell> cell = scroller.GetCellView(cellPrefab).As<ListViewCell>();
  if (!cell) throw Error("{}: the cell template has no ListViewCell", ToString());
  const Ref<ListViewSimpleDelegate> self = *this;
  // Replaced on each call, so a reused view redraws its present indexes and not those of its
  // former use.
  cell->refreshCell = [self, cell, dataIndex, cellIndex] {
    if (self) self->Refresh(cell, dataIndex, cellIndex);
  };
  Refresh(cell, dataIndex, cellIndex);
  return cell;
}

void ListViewSimpleDelegate::Refresh(const Ref<ListViewCell>& cell, int dataIndex, int cellIndex) {
  if (!CellRefreshDel) return;
  // An error while drawing is logged and goes no further, so `GetCellView` still returns the cell.
  try {
    CellRefreshDel(cell, dataIndex, cellIndex);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

Ref<ListViewCell> ListViewSimpleDelegate::CreateCell() const {
  if (!cellPrefab) throw Error("{} has no cell template", ToString());
  // Copies the template directly, without the scroller, so the new cell has no `refreshCell` bound
  // here.
  return Instantiate(cellPrefab, static_cast<Transform*>(nullptr));
}

void ListViewSimpleDelegate::Describe(TypeBuilder<ListViewSimpleDelegate>& type) {
  type.Field("cellPrefab", &ListViewSimpleDelegate::cellPrefab)
      .Property("CellPrefab", &ListViewSimpleDelegate::CellPrefab, &ListViewSimpleDelegate::SetCellPrefab)
      .Property("cellPrefabRect", &ListViewSimpleDelegate::cellPrefabRect)
      .Property("scroller", &ListViewSimpleDelegate::scroller)
      .Property("NumberOfCellsDel", &ListViewSimpleDelegate::NumberOfCellsDel)
      .Property("CellSizeDel", &ListViewSimpleDelegate::CellSizeDel)
      .Property("CellRefreshDel", &ListViewSimpleDelegate::CellRefreshDel)
      .Method("GetNumberOfCells", &ListViewSimpleDelegate::GetNumberOfCells)
      .Method("GetCellViewSize", &ListViewSimpleDelegate::GetCellViewSize)
      .Method("GetCellView", &ListViewSimpleDelegate::GetCellView)
      .Method("CreateCell", &ListViewSimpleDelegate::CreateCell);
}

}  // namespace Halcyra
