#pragma once

#include "engine/base/Callback.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Vell::UI {
class ScrollView;
}

namespace Halcyra {

class ListView;

/// Fills the framework's list on its object with instances of one template from the instance pool, and lets a quick
/// flick turn a page of a page view. Errors of the script functions are logged, and the list goes on.
class PageViewSimpleDelegate final : public Vell::Behaviour, public Vell::UI::EndDragHandler {
 public:
  using NumberOfCellsDelegate = Vell::Callback<int()>;
  using CellRefreshDelegate = Vell::Callback<void(int index, Vell::Ref<Vell::GameObject> cell)>;
  using CellRecycleDelegate = Vell::Callback<void(int index, Vell::Ref<Vell::GameObject> cell)>;

  /// Units a second of the scroll view beyond which a flick turns a page.
  static constexpr float FlickSpeed = 5;

  static void Describe(Vell::TypeBuilder<PageViewSimpleDelegate>& type);

  /// With `highSensitivity`, a page view that is not jumping turns one page against the flick's direction.
  void OnEndDrag(Vell::UI::PointerEventData& event) override;

  NumberOfCellsDelegate NumberOfCellsDel;  ///< Gives the number of cells at each reload; nil counts none.
  CellRefreshDelegate CellRefreshDel;  ///< Fills a new cell, taken from the instance pool, with the data of its index.
  /// Called with a cell that leaves the view, before it goes back to the instance pool.
  CellRecycleDelegate CellRecycleDel;

 private:
  void OnCreate() override;
  Vell::Ref<Vell::GameObject> SpawnCell(int index);
  void RecycleCell(int index, const Vell::Ref<Vell::GameObject>& cell);

  Vell::Ref<Vell::GameObject> cellPrefab;  ///< The template that the cells are instances of.
  Vell::Ref<Vell::UI::ScrollView> scrollRect;
  Vell::Ref<ListView> listView;  ///< The framework list on the object, found when the component is created.
  bool highSensitivity = false;  ///< Whether a quick flick at the end of a drag turns a page view one page.
};

}  // namespace Halcyra
