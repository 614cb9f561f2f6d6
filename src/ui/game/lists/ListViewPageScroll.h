#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/ui/RectBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Vell::UI {
class RecyclingScroller;
class ScrollView;
class Toggle;
}  // namespace Vell::UI

namespace Halcyra {

class ListView;

/// What both page scrolls share: a row of toggles, one a page, and a drag that is long or fast enough turning one
/// page, against its direction on either axis. A page counts `pageCellNumber` cells.
class ListViewPageScrollBase : public Vell::UI::RectBehaviour,
                               public Vell::UI::BeginDragHandler,
                               public Vell::UI::EndDragHandler {
 public:
  static void Describe(Vell::TypeBuilder<ListViewPageScrollBase>& type);

  /// Scrolls to the page's first cell. A page from `pageCount` on, or below 0, does nothing; one without a toggle
  /// switches none.
  virtual void JumpToPage(int page) = 0;
  /// The same at once.
  virtual void JumpToPageImmidate(int page) = 0;
  /// The page that the scroll position lies in: 0 at the start, `pageCount` - 1 at the end.
  int GetNowPage() const;
  /// Ignored unless above 0.
  void SetPageCellNumBer(int count);
  /// Sets how many pages there are, whatever the toggles; a jump to a page past them does nothing.
  void SetPageCount(int count) { pageCount = count; }

  void OnBeginDrag(Vell::UI::PointerEventData& event) override;
  void OnEndDrag(Vell::UI::PointerEventData& event) override;

  /// Raised when a jump to a page has arrived, or at once for a list whose jumps have no end to wait for.
  Vell::Event<> JumpToPageEvent;

 protected:
  ListViewPageScrollBase() = default;

  void OnCreate() override;
  virtual bool IsVertical() const = 0;
  /// The drag's verdict on leaving the page by that signed distance; true unless a check says otherwise.
  virtual bool MayChange(float /*distance*/) const { return true; }
  /// Switches the page's toggle on without jumping again, when the page has one.
  void SwitchToggle(int page);
  bool IsPage(int page) const { return page >= 0 && page < pageCount; }
  float PointerAlong(const Vell::UI::PointerEventData& event) const;

  /// One toggle a page, in page order: switching one on jumps to its page, and the page reached switches its toggle on.
  std::vector<Vell::Ref<Vell::UI::Toggle>> pageToggles;
  int pageCellNumber = 5;
  float touchDelta = 75;   ///< Screen pixels of drag that turn a page.
  float touchSpeed = 150;  ///< Screen pixels a second of drag that turn a page.
  int pageCount = 0;       ///< How many pages there are; the number of toggles when the component is created.
  int currentPage = 0;     ///< The page last jumped to, from 0.
  Vell::Ref<Vell::UI::ScrollView> scrollRect;

 private:
  void ListenToToggle(int page);

  std::vector<Vell::Subscription> pageToggleEvents;
  float dragBeginPosition = 0;
  float dragBeginTime = 0;
  int dragBeginPage = 0;
};

/// Page by page over a recycling scroller: a page turn is tweened over `duration`.
class ListViewPageScroll final : public ListViewPageScrollBase {
 public:
  static void Describe(Vell::TypeBuilder<ListViewPageScroll>& type);

  void JumpToPage(int page) override;
  void JumpToPageImmidate(int page) override;
  /// Has the end of a drag stay on its page when the check answers false for the drag's signed distance.
  void SetChangeAction(const Vell::Callback<bool(float)>& check) { m_ChangeFuncCheck = check; }

 private:
  void OnCreate() override;
  bool IsVertical() const override;
  bool MayChange(float distance) const override { return !m_ChangeFuncCheck || m_ChangeFuncCheck(distance); }
  void Jump(int page, float seconds, bool limit);

  float duration = 0.2F;  ///< Seconds that an animated page turn takes.
  /// The recycling scroller on the object, found when the component is created.
  Vell::Ref<Vell::UI::RecyclingScroller> scroller;
  Vell::Callback<bool(float)> m_ChangeFuncCheck;
};

/// Page by page over the framework's list, whose jumps have no end to wait for: the event comes at once.
class ListViewPageScroll2 final : public ListViewPageScrollBase {
 public:
  static void Describe(Vell::TypeBuilder<ListViewPageScroll2>& type);

  /// An animated jump; unless `withoutToggle`, the page's toggle switches on.
  void JumpToPage(int page) override;
  void JumpToPageImmidate(int page) override { Jump(page, -1, true); }
  /// Jumps to the page at once and leaves the toggles as they are.
  void JumpToPageImmidateWithoutToggle(int page) { Jump(page, -1, false); }

 private:
  void OnCreate() override;
  bool IsVertical() const override;
  void Jump(int page, float speed, bool withToggle);

  Vell::Ref<ListView> listView;  ///< The framework list on the object, found when the component is created.
  /// When on, jumping to a page leaves the page toggles as they are.
  bool withoutToggle = false;
};

}  // namespace Halcyra
