/*
 * Feeds the list on the same object with pooled instances of one template and turns pages on a
 * flick. Creation hands the list three functions, for the cell count, for getting a cell and for
 * giving one back, and cells are spawned and freed through them. The end of a drag is handled
 * apart from this, by the scroll view's velocity.
 */
#include "ui/game/lists/PageViewSimpleDelegate.h"

#include <exception>

#include "assets/instances/GameObjectPool.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/ScrollView.h"
#include "ui/framework/views/PageView.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Catches what derives from `std::exception` and lets the caller go on, so a failed refresh still
// returns the cell and a failed recycle still frees it.
template <class Function>
void Logged(const Function& function) {
  try {
    function();
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace

void PageViewSimpleDelegate::OnCreate() {
  listView = GetComponent<ListView>();
  if (!listView) return;
  const Ref<PageViewSimpleDelegate> self = *this;
  listView->SetCellCountDel([self] { return self && self->NumberOfCellsDel ? self->NumberOfCellsDel() : 0; });
  listView->SetGetCellDel([self](int index) { return self ? self->SpawnCell(index) : nullptr; });
  listView->SetRecycleCellDel([self](int index, const Ref<GameObject>& cell) {
    if (self) {
      self->RecycleCell(index, cell);
    } else {
      // With the delegate gone, the cell must still go back to the pool.
      GameObjectPool::Instance().Free(cell, false);
    }
  });
}

Ref<GameObject> PageViewSimpleDelegate::SpawnCell(int index) {
  const Ref<GameObject> cell = GameObjectPool::Instance().Spawn(cellPrefab, nullptr);
  if (CellRefreshDel) Logged([&] { CellRefreshDel(index, cell); });
  return cell;
}

void PageViewSimpleDelegate::RecycleCell(int index, const Ref<GameObject>& cell) {
  // The handler runs first, while the cell is still out of the pool.
  if (CellRecycleDel) Logged([&] { CellRecycleDel(index, cell); });
  GameObjectPool::Instance().Free(cell, false);
}

void PageViewSimpleDelegate::OnEndDrag(UI::PointerEventData& /*event*/) {
  if (!highSensitivity) return;
  const Ref<PageView> pages = listView.As<PageView>();
  if (!pages || pages->IsJumping()) return;
  if (!scrollRect) scrollRect = GetComponent<UI::ScrollView>();
  if (!scrollRect) return;
  const float speed = scrollRect->Velocity().x;
  // With page 3 in the middle, a velocity of 12 jumps to page 2 and -12 to page 4; exactly 5 does
  // nothing.
  if (speed > FlickSpeed) {
    pages->JumpToIndex(pages->ActiveCellsMiddleIndex() - 1, 0, 1);
  } else if (speed < -FlickSpeed) {
    pages->JumpToIndex(pages->ActiveCellsMiddleIndex() + 1, 0, 1);
  }
}

void PageViewSimpleDelegate::Describe(TypeBuilder<PageViewSimpleDelegate>& type) {
  type.Field("cellPrefab", &PageViewSimpleDelegate::cellPrefab)
      .Field("highSensitivity", &PageViewSimpleDelegate::highSensitivity)
      .Property("cellPrefab", &PageViewSimpleDelegate::cellPrefab)
      .Property("highSensitivity", &PageViewSimpleDelegate::highSensitivity)
      .Property("listView", &PageViewSimpleDelegate::listView)
      .Property("NumberOfCellsDel", &PageViewSimpleDelegate::NumberOfCellsDel)
      .Property("CellRefreshDel", &PageViewSimpleDelegate::CellRefreshDel)
      .Property("CellRecycleDel", &PageViewSimpleDelegate::CellRecycleDel)
      .Method("OnEndDrag", &PageViewSimpleDelegate::OnEndDrag);
}

}  // namespace Halcyra
