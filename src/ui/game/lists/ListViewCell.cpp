/*
 * Runs the cell's callback, which `ListViewSimpleDelegate::GetCellView` replaces on each call to
 * bind the view to its current indexes.
 */
#include "ui/game/lists/ListViewCell.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void ListViewCell::RefreshCellView() {
  if (refreshCell) refreshCell();
}

void ListViewCell::Describe(Vell::TypeBuilder<ListViewCell>& type) {
  type.Property("refreshCell", &ListViewCell::refreshCell).Method("RefreshCellView", &ListViewCell::RefreshCellView);
}

}  // namespace Halcyra
