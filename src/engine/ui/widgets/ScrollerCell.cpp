/*
 * Registers a cell's indices and active state for reflection as properties without setters, along
 * with the method that refreshes its view.
 */
#include "engine/ui/widgets/ScrollerCell.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vell::UI {

void ScrollerCell::Describe(TypeBuilder<ScrollerCell>& type) {
  type.Property("DataIndex", &ScrollerCell::DataIndex)
      .Property("CellIndex", &ScrollerCell::CellIndex)
      .Property("IsActiveCell", &ScrollerCell::IsActiveCell)
      .Method("RefreshCellView", &ScrollerCell::RefreshCellView);
}

}  // namespace Vell::UI
