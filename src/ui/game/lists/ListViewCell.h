#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/widgets/ScrollerCell.h"

namespace Halcyra {

/// A cell view of a recycling scroller whose content the scripts draw: refreshing it calls `refreshCell`.
class ListViewCell final : public Vell::UI::ScrollerCell {
 public:
  using RefreshCell = Vell::Callback<void()>;

  static void Describe(Vell::TypeBuilder<ListViewCell>& type);

  void RefreshCellView() override;

  RefreshCell refreshCell;  ///< Called by `RefreshCellView` to show the cell's data again; nil does nothing.
};

}  // namespace Halcyra
