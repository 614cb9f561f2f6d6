/*
 * Turns a scrolling list into pages, moved by toggles, drags or direct calls. A toggle switched on
 * calls `JumpToPage`; a drag records its start in `OnBeginDrag`, and `OnEndDrag` chooses the page
 * to jump to. The subclasses carry out the jump on their own kind of list, then switch the page's
 * toggle on through `SwitchToggle` and raise `JumpToPageEvent`. `pageCount` bounds the jumps,
 * while the toggles may be fewer.
 */
#include "ui/game/lists/ListViewPageScroll.h"

#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/widgets/RecyclingScroller.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/framework/views/ListView.h"

namespace Halcyra {

using namespace Vell;

void ListViewPageScrollBase::OnCreate() {
  scrollRect = GetComponent<UI::ScrollView>();
  pageCount = static_cast<int>(pageToggles.size());
  // Sized before listening, because `ListenToToggle` stores each subscription at its page's index.
  pageToggleEvents.resize(pageToggles.size());
  for (int page = 0; page < pageCount; ++page) ListenToToggle(page);
}

void ListViewPageScrollBase::ListenToToggle(int page) {
  const Ref<UI::Toggle>& toggle = pageToggles[static_cast<size_t>(page)];
  if (!toggle) return;
  pageToggleEvents[static_cast<size_t>(page)] = toggle->OnValueChanged().Add([this, page](bool on) {
    // Switching off is ignored, so when one toggle replaces another, only the new page is jumped
    // to.
    if (on) JumpToPage(page);
  });
}

void ListViewPageScrollBase::SwitchToggle(int page) {
  // `SetPageCount` can allow pages beyond the toggles, so a valid page may have none.
  if (page < 0 || static_cast<size_t>(page) >= pageToggles.size()) return;
  const Ref<UI::Toggle> toggle = pageToggles[static_cast<size_t>(page)];
  if (!toggle) return;
  // The subscription is dropped while the toggle is switched. Otherwise its event would call
  // `JumpToPage`, which leads back here.
  if (static_cast<size_t>(page) < pageToggleEvents.size()) pageToggleEvents[static_cast<size_t>(page)].Reset();
  toggle->SetIsOn(true);
  if (static_cast<size_t>(page) < pageToggleEvents.size()) ListenToToggle(page);
}

int ListViewPageScrollBase::GetNowPage() const {
  if (!scrollRect) return 0;
  const Vector2 position = scrollRect->NormalizedPosition();
  // The vertical position counts from 1 at the top down to 0, so it is turned round to grow with
  // the page number.
  const float share = IsVertical() ? 1 - position.y : position.x;
  if (share <= 0) return 0;
  if (share >= 1) return pageCount - 1;
  // With 4 pages a page spans 0.25, so a share of 0.6 gives 2.4 and page 2. A share of 1 would
  // give 4, one past the last page, hence the earlier return.
  return Math::FloorToInt(share / (1.0F / static_cast<float>(pageCount)));
}

void ListViewPageScrollBase::SetPageCellNumBer(int count) {
  if (count > 0) pageCellNumber = count;
}

float ListViewPageScrollBase::PointerAlong(const UI::PointerEventData& event) const {
  return IsVertical() ? event.position.y : event.position.x;
}

void ListViewPageScrollBase::OnBeginDrag(UI::PointerEventData& event) {
  dragBeginPosition = PointerAlong(event);
  dragBeginTime = Time::RealTime();
  dragBeginPage = GetNowPage();
}

void ListViewPageScrollBase::OnEndDrag(UI::PointerEventData& event) {
  const float distance = PointerAlong(event) - dragBeginPosition;
  const float seconds = Time::RealTime() - dragBeginTime;
  int target = dragBeginPage;
  // A drag of no time has no speed: 0 / 0 compares false.
  if (std::abs(distance) > touchDelta || std::abs(distance / seconds) > touchSpeed) {
    // A horizontal drag from 400 to 300 gives -100, beyond the 75 needed, and goes to the next
    // page. A drag of 40 pixels in 0.2 seconds also turns, at 200 a second.
    target = distance > 0 ? dragBeginPage - 1 : distance < 0 ? dragBeginPage + 1 : dragBeginPage;
    // Keeps the first and last page in place at the ends. With no pages this gives -1, which
    // `IsPage` refuses.
    target = std::min(std::max(target, 0), pageCount - 1);
    if (!MayChange(distance)) target = dragBeginPage;
  }
  // Also runs when the page stays the same, to scroll a partly dragged list back; the event is
  // raised then too.
  JumpToPage(target);
}

void ListViewPageScroll::OnCreate() {
  // Found before the base starts listening, so a toggle that asks for a jump finds the scroller
  // set.
  scroller = GetComponent<UI::RecyclingScroller>();
  ListViewPageScrollBase::OnCreate();
}

bool ListViewPageScroll::IsVertical() const { return !scroller || scroller->IsVertical(); }

void ListViewPageScroll::JumpToPage(int page) { Jump(page, duration, true); }

void ListViewPageScroll::JumpToPageImmidate(int page) { Jump(page, 0, false); }

void ListViewPageScroll::Jump(int page, float seconds, bool limit) {
  if (!scroller || !IsPage(page)) return;
  // Changes as the jump starts, while the toggle and the event wait for the arrival.
  currentPage = page;
  // The arrival may come after this component is gone, so the callback tests the reference before
  // using it.
  const Ref<ListViewPageScroll> self = *this;
  const Action arrived = [self, page] {
    if (!self) return;
    self->SwitchToggle(page);
    self->JumpToPageEvent.Invoke();
  };
  // With 5 cells a page, page 2 starts at data index 10.
  scroller->JumpToDataIndex(page * pageCellNumber, seconds, arrived, limit);
}

void ListViewPageScroll2::OnCreate() {
  listView = GetComponent<ListView>();
  ListViewPageScrollBase::OnCreate();
}

// A view that scrolls horizontally is paged along that axis, even if it can scroll vertically too.
bool ListViewPageScroll2::IsVertical() const { return !scrollRect || !scrollRect->Horizontal(); }

void ListViewPageScroll2::JumpToPage(int page) { Jump(page, 1, !withoutToggle); }

void ListViewPageScroll2::Jump(int page, float speed, bool withToggle) {
  if (!listView || !IsPage(page)) return;
  currentPage = page;
  listView->JumpToIndex(page * pageCellNumber, 0, speed);
  // The toggle and the event follow the call directly, even when the list is still moving.
  if (withToggle) SwitchToggle(page);
  JumpToPageEvent.Invoke();
}

void ListViewPageScrollBase::Describe(TypeBuilder<ListViewPageScrollBase>& type) {
  type.Field("pageToggles", &ListViewPageScrollBase::pageToggles)
      .Field("pageCellNumber", &ListViewPageScrollBase::pageCellNumber)
      .Field("touchDelta", &ListViewPageScrollBase::touchDelta)
      .Field("touchSpeed", &ListViewPageScrollBase::touchSpeed)
      .Property("pageCount", &ListViewPageScrollBase::pageCount)
      .Property("currentPage", &ListViewPageScrollBase::currentPage)
      .Property("JumpToPageEvent", &ListViewPageScrollBase::JumpToPageEvent)
      .Method("JumpToPage", &ListViewPageScrollBase::JumpToPage)
      .Method("JumpToPageImmidate", &ListViewPageScrollBase::JumpToPageImmidate)
      .Method("GetNowPage", &ListViewPageScrollBase::GetNowPage)
      .Method("SetPageCellNumBer", &ListViewPageScrollBase::SetPageCellNumBer)
      .Method("SetPageCount", &ListViewPageScrollBase::SetPageCount)
      .Method("OnBeginDrag", &ListViewPageScrollBase::OnBeginDrag)
      .Method("OnEndDrag", &ListViewPageScrollBase::OnEndDrag);
}

void ListViewPageScroll::Describe(TypeBuilder<ListViewPageScroll>& type) {
  type.Field("duration", &ListViewPageScroll::duration)
      .Property("duration", &ListViewPageScroll::duration)
      .Property("scroller", &ListViewPageScroll::scroller)
      .Method("SetChangeAction", &ListViewPageScroll::SetChangeAction);
}

void ListViewPageScroll2::Describe(TypeBuilder<ListViewPageScroll2>& type) {
  type.Field("withoutToggle", &ListViewPageScroll2::withoutToggle)
      .Property("withoutToggle", &ListViewPageScroll2::withoutToggle)
      .Property("listView", &ListViewPageScroll2::listView)
      .Method("JumpToPageImmidateWithoutToggle", &ListViewPageScroll2::JumpToPageImmidateWithoutToggle);
}

}  // namespace Halcyra
