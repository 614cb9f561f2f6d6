/*
 * Passes a recycling scroller's questions about cell count, cell size and cell view to the
 * matching script functions. No answer is kept, so each question runs its function again, whereas
 * `ListViewSimpleDelegate` tests its functions first and falls back on a template.
 */
#include "ui/game/lists/ListViewDelegate.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/ScrollerCell.h"

namespace Halcyra {

using namespace Vell;

int ListViewDelegate::GetNumberOfCells(UI::RecyclingScroller& /*scroller*/) { return numberOfCellsDel(); }

float ListViewDelegate::GetCellViewSize(UI::RecyclingScroller& /*scroller*/, int dataIndex) {
  // The function answers an int, so a length is a whole number of units.
  return static_cast<float>(cellViewSizeDel(dataIndex));
}

Ref<UI::ScrollerCell> ListViewDelegate::GetCellView(UI::RecyclingScroller& scroller, int dataIndex, int cellIndex) {
  return cellViewDel(scroller, dataIndex, cellIndex);
}

void ListViewDelegate::Describe(TypeBuilder<ListViewDelegate>& type) {
  type.Constructor<>()
      .Property("numberOfCellsDel", &ListViewDelegate::numberOfCellsDel)
      .Property("cellViewSizeDel", &ListViewDelegate::cellViewSizeDel)
      .Property("cellViewDel", &ListViewDelegate::cellViewDel)
      .Method("GetNumberOfCells", &ListViewDelegate::GetNumberOfCells)
      .Method("GetCellViewSize", &ListViewDelegate::GetCellViewSize)
      .Method("GetCellView", &ListViewDelegate::GetCellView);
}

}  // namespace Halcyra
