/*
 * Shows a long list with cells only for the indices in view. Calls such as `Reload` and
 * `JumpToIndex`, and scrolling, merely leave a request in a field, and `RefreshPass` carries the
 * requests out: size first, then a jump or a snap, then the cells. Cells come from `getCellDel`,
 * stand in `activeCells` while shown, and leave through `HandBack`. Request flags are cleared
 * after their work, so a pass that throws is tried again by the next one.
 */
#include "ui/framework/views/ListView.h"

#include <algorithm>
#include <cmath>

#include "assets/instances/GameObjectPool.h"
#include "engine/application/Time.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Halcyra {

using namespace Vell;
using UI::Axis;

// No delegate is called here. A second call before the next pass replaces the first one's
// callback, even with an empty one.
void ListView::Reload(const Action& callback) {
  refreshCallback = callback;
  refreshSize = true;
  refreshData = true;
}

// The index is clamped when the jump is carried out, as the count may change before then. A
// negative index means no jump, so it cancels a waiting one. A speed of 0 or less jumps in one
// step.
void ListView::JumpToIndex(int index, float offset, float speed) {
  jumpIndex = index;
  jumpOffset = offset;
  jumpSpeed = speed;
}

std::vector<Ref<GameObject>> ListView::ActiveCells() {
  // Sorts the record itself, since new cells are appended whichever side they scroll in from. Code
  // that loops over `activeCells` must therefore not call a delegate inside the loop.
  std::stable_sort(activeCells.begin(), activeCells.end(),
                   [](const CellData& a, const CellData& b) { return a.Index < b.Index; });
  std::vector<Ref<GameObject>> cells;
  cells.reserve(activeCells.size());
  for (const CellData& cell : activeCells) cells.push_back(cell.Cell);
  return cells;
}

UI::ScrollView& ListView::ScrollRect() const {
  if (!scrollRect) scrollRect = GetComponent<UI::ScrollView>();
  if (!scrollRect) throw Error("{} needs a ScrollView on its object", ToString());
  return *scrollRect;
}

UI::RectTransform& ListView::ScrollContent() const {
  const Ref<UI::RectTransform>& content = ScrollRect().Content();
  if (!content) throw Error("The ScrollView of {} has no content", ToString());
  return *content;
}

UI::RectTransform& ListView::ScrollView() const { return ScrollRect().ViewRect(); }

void ListView::OnBeginDrag(UI::PointerEventData& /*event*/) { draging = true; }

void ListView::OnEndDrag(UI::PointerEventData& /*event*/) { draging = false; }

void ListView::UpdateCell(GameObject& /*cell*/, int /*index*/) {}

Vector2 ListView::NormalizedPosition() const { return ScrollRect().NormalizedPosition(); }

void ListView::SnapAlong(Axis axis, float target, float snapSpeed) const {
  UI::RectTransform& content = ScrollContent();
  const Vector2 position = content.AnchoredPosition();
  float coordinate = UI::Along(position, axis);
  // Each call covers a share of what is left: at a speed of 5 and a frame of 0.02 s that is a
  // tenth, so 4 of a distance of 40. The clamp keeps a long frame from overshooting. Such steps
  // would never quite arrive, so within 0.15 at that speed the target is set outright.
  if (std::abs(target - coordinate) > snapSpeed * 0.03F) {
    coordinate += (target - coordinate) * Math::Clamp01(Time::DeltaTime() * snapSpeed);
  } else {
    coordinate = target;
  }
  content.SetAnchoredPosition(UI::WithAlong(position, axis, coordinate));
}

void ListView::OnEnable() {
  // Only marks the cells as out of date, so several scroll events before a pass cost one refresh.
  scrolled = ScrollRect().OnValueChanged().Add([this](Vector2 /*position*/) { refreshActive = true; });
}

void ListView::OnDisable() { scrolled.Reset(); }

void ListView::RefreshPass(bool afterUpdates) {
  // Comes first because jumping, snapping and the visible range all use the content's size.
  RefreshSize();
  if (!afterUpdates && jumpIndex < 0) {
    // Snapping and animated jumps are left out of the pass after updates, so a frame that runs
    // both kinds of pass advances them once. A jump in an empty list stays waiting until there are
    // cells.
    if (!draging) UpdateSnapping();
  } else if (jumpIndex >= 0 && cellCount > 0 && (!afterUpdates || jumpSpeed <= 0)) {
    JumpStep();
  }
  RefreshData();
}

void ListView::RefreshSize() {
  if (!refreshSize) return;
  cellCount = cellCountDel();
  Vector2 size = CalculateContentSize(cellCount);
  // The content is at least as large as the view, so the hidden length is not negative and a short
  // list has nothing to scroll.
  size = Vector2::Max(size, ViewSize());
  UI::RectTransform& content = ScrollContent();
  // `GridView::UpdateSnapping` works out its target from these central anchors and this pivot;
  // change them together.
  content.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  content.SetPivot({0.5F, 0.5F});
  content.SetSizeDelta(size);
  refreshSize = false;
}

void ListView::RefreshData() {
  if (refreshData) {
    // A full refresh covers the active one, so both flags are cleared. The callback runs after
    // that, when the new cells are in place.
    FullRefresh();
    refreshData = false;
    refreshActive = false;
    // Taken first, so that a reload asked for inside it keeps its own callback for the next full refresh.
    if (refreshCallback) refreshCallback.Take()();
  } else if (refreshActive) {
    ActiveRefresh();
    refreshActive = false;
  }
}

void ListView::JumpStep() {
  // `std::clamp` needs a count of at least 1 here, which `RefreshPass` checks.
  jumpIndex = std::clamp(jumpIndex, 0, cellCount - 1);
  const Vector2 cell = GetCellPositionAtIndex(jumpIndex);
  const Vector2 hidden = ContentSize() - ViewSize();
  UI::ScrollView& scroll = ScrollRect();
  const Vector2 now = scroll.NormalizedPosition();
  // Turns a distance into a scroll position from 0 to 1. A cell at 300 with 600 hidden gives 0.5.
  // Without a hidden part the present position is kept, which also avoids dividing by zero.
  float tx = hidden.x > 0 ? (cell.x + jumpOffset) / hidden.x : now.x;
  const float ty = hidden.y > 0 ? 1 - (cell.y + jumpOffset) / hidden.y : now.y;
  // A view that keeps its content in bounds never reaches a target beyond them, and the jump would never end.
  const bool animated = jumpSpeed > 0;
  if (animated && scroll.GetMovementType() != UI::ScrollView::MovementType::Unrestricted) tx = Math::Clamp01(tx);
  if (animated) {
    // The speed is in scroll position a second: 0.5 with a frame of 0.02 s moves 0.01, so going
    // from 0.2 to 0.5 takes about 30 passes. Only x is eased; y is set with the last step.
    const float step = Time::DeltaTime() * jumpSpeed * (tx - now.x >= 0 ? 1.0F : -1.0F);
    if (std::abs(step) < std::abs(tx - now.x)) {
      scroll.SetNormalizedPosition({now.x + step, now.y});
      refreshActive = true;
      return;
    }
  }
  scroll.SetNormalizedPosition({tx, ty});
  refreshActive = true;
  jumpIndex = -1;
}

std::pair<int, int> ListView::VisibleRange() {
  auto [start, end] = CalculateCurrentActiveCellRange(NormalizedPosition());
  // The views may give indices outside the list, for instance when it is pulled past its ends. An
  // end below the start is possible and counts as an empty range.
  return {std::clamp(start, 0, std::max(cellCount, 0)), std::clamp(end, 0, std::max(cellCount, 0))};
}

void ListView::FullRefresh() {
  const auto [start, end] = VisibleRange();
  // Each cell leaves the record just before it goes back, so that a retry after a failure hands back only the rest.
  while (!activeCells.empty()) {
    const CellData cell = activeCells.front();
    activeCells.erase(activeCells.begin());
    HandBack(cell);
  }
  for (int index = start; index < end; ++index) RequestCell(index);
  // Stored only once every cell is there. If a request throws, `refreshData` stays set, and the
  // next pass hands back the cells obtained so far and begins again.
  activeCellsStartIndex = start;
  activeCellsEndIndex = end;
  UpdateActiveCells();
}

void ListView::ActiveRefresh() {
  const auto [start, end] = VisibleRange();
  // While the same indices stay in view no cell is exchanged, and scrolling costs only the
  // touch-up below.
  if (start != activeCellsStartIndex || end != activeCellsEndIndex) ResetVisibleCells(start, end);
  UpdateActiveCells();
}

void ListView::ResetVisibleCells(int start, int end) {
  // The delegates may sort the record (through `ActiveCells`), so the leaving cells are listed first.
  std::vector<CellData> leaving;
  // Going from the range 4 to 9 to the range 6 to 11, ends exclusive, cells 4 and 5 leave, 6 to 8
  // stay, and 9 and 10 are requested.
  for (const CellData& cell : activeCells) {
    if (cell.Index < start || cell.Index >= end) leaving.push_back(cell);
  }
  for (const CellData& cell : leaving) {
    const auto found = std::find_if(activeCells.begin(), activeCells.end(), [&](const CellData& active) {
      return active.Index == cell.Index && active.Cell == cell.Cell;
    });
    // A recycle delegate called earlier in this loop may have changed the record; a cell no longer
    // in it must not be handed back twice.
    if (found == activeCells.end()) continue;
    activeCells.erase(found);
    if (cell.Cell) {
      Transform& transform = cell.Cell->GetTransform();
      transform.SetLocalPose(Vector3::Zero, Quaternion::Identity, Vector3::One);
    }
    HandBack(cell);
  }
  // Read from the record and not from the former range, which is out of date after a request that
  // threw. The retry then asks only for the cells still missing.
  std::vector<bool> present(static_cast<size_t>(std::max(end - start, 0)));
  for (const CellData& cell : activeCells) {
    if (cell.Index >= start && cell.Index < end) present[static_cast<size_t>(cell.Index - start)] = true;
  }
  for (int index = start; index < end; ++index) {
    if (!present[static_cast<size_t>(index - start)]) RequestCell(index);
  }
  activeCellsStartIndex = start;
  activeCellsEndIndex = end;
}

void ListView::RequestCell(int index) {
  const Ref<GameObject> cell = getCellDel(index);
  if (!cell) throw Error("GetCellDel of {} gave no cell for index {}", ToString(), index);
  // The parent is set before the layout, as the anchors are relative to it. The record gets the
  // cell last, so it lists only cells that have been laid out.
  cell->GetTransform().SetParent(&ScrollContent(), false);
  LayoutCell(*cell, index);
  activeCells.push_back({cell, index});
}

void ListView::HandBack(const CellData& cell) {
  // A recycle delegate takes the cell over entirely; the pool gets it only when there is none.
  if (recycleCellDel) {
    recycleCellDel(cell.Index, cell.Cell);
  } else {
    GameObjectPool::Instance().Free(cell.Cell, false);
  }
}

void ListView::UpdateActiveCells() {
  // By index over a copy: a cell's touch-up may reach scripts, which may sort or change the record.
  const std::vector<CellData> cells = activeCells;
  for (const CellData& cell : cells) {
    if (cell.Cell) UpdateCell(*cell.Cell, cell.Index);
  }
}

void CellData::Describe(TypeBuilder<CellData>& type) {
  type.Field("Cell", &CellData::Cell).Field("Index", &CellData::Index);
}

void ListView::Describe(TypeBuilder<ListView>& type) {
  // Scripts may leave out the callback of `Reload`, and the offset and speed of `JumpToIndex`; the
  // speed of -1 then makes it jump at once.
  type.Alias("Halcyra.ListView")
      .Field("scrollRect", &ListView::scrollRect)
      .Method("Reload", [](ListView& list) { list.Reload(); })
      .Method("Reload", &ListView::Reload)
      .Method("JumpToIndex", &ListView::JumpToIndex, 0.0F, -1.0F)
      .Property("IsJumping", &ListView::IsJumping)
      .Property("ActiveCells", &ListView::ActiveCells)
      .Property("ActiveCellsStartIndex", &ListView::ActiveCellsStartIndex)
      .Property("ActiveCellsEndIndex", &ListView::ActiveCellsEndIndex)
      .Property("CellCount", &ListView::CellCount, &ListView::SetCellCount)
      .Property("ScrollRect", &ListView::ScrollRect)
      .Property("ScrollContent", &ListView::ScrollContent)
      .Property("ScrollView", &ListView::ScrollView)
      .Property("GetCellDel", &ListView::GetCellDel, &ListView::SetGetCellDel)
      .Property("CellCountDel", &ListView::CellCountDel, &ListView::SetCellCountDel)
      .Property("GetCellSizeDel", &ListView::GetCellSizeDel, &ListView::SetGetCellSizeDel)
      .Property("RecycleCellDel", &ListView::RecycleCellDel, &ListView::SetRecycleCellDel)
      .Method("OnBeginDrag", &ListView::OnBeginDrag)
      .Method("OnEndDrag", &ListView::OnEndDrag);
}

}  // namespace Halcyra
