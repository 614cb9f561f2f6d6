/*
 * Scrolls an endless row or column by reusing a fixed set of child views. Creation prepares the
 * scroll view, its content and a loop root with a layout group, then fills the root with copies of
 * the template. Each update compares the lengths hidden before and after the view, moves children
 * from the longer side to the shorter one and shifts the loop root to match. `Flush` tells the
 * listener of a moved child's new index. The end of a drag asks for a snap, which an update starts
 * once the measured speed has fallen.
 */
#include "ui/game/lists/LoopScrollView.h"

#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Halcyra {

using namespace Vell;
using UI::Axis;

namespace {

UI::RectTransform& NewRect(std::string name, Transform& parent) {
  GameObject& object = *Create<GameObject>(std::move(name));
  UI::RectTransform& rect = UI::RectTransform::Of(object);
  rect.SetParent(&parent, false);
  return rect;
}

}  // namespace

// `OnUpdate`, `Snap` and `Move` test `scrollRect` themselves and return quietly; here a missing
// one throws, so `OnCreate` stops before it has built anything.
UI::ScrollView& LoopScrollView::RequireScrollRect() const {
  if (!scrollRect) throw Error("{} needs a ScrollView on its object", ToString());
  return *scrollRect;
}

void LoopScrollView::OnCreate() {
  goLinkedList.clear();
  scrollRect = GetComponent<UI::ScrollView>();
  UI::ScrollView& scroll = RequireScrollRect();
  scroll.SetMovementType(UI::ScrollView::MovementType::Unrestricted);
  scroll.SetVertical(isVertical);
  scroll.SetHorizontal(!isVertical);
  if (!scroll.Content()) {
    UI::RectTransform& content = NewRect("content", scroll.ViewRect());
    content.SetAnchors({0, 1}, {0, 1});
    scroll.SetContent(content);
  }
  scroll.Content()->SetPivot({0, 1});
  if (!loopRoot) {
    UI::RectTransform& root = NewRect("loopRoot(auto)", *scroll.Content());
    root.SetAnchors({0, 1}, {0, 1});
    root.SetPivot({0, 1});
    loopRoot = root.GetGameObject();
  }
  loopRootRect = UI::RectTransform::Of(*loopRoot);
  UI::LinearLayoutGroup* group =
      isVertical ? static_cast<UI::LinearLayoutGroup*>(loopRoot->GetComponent<UI::VerticalLayoutGroup>())
                 : loopRoot->GetComponent<UI::HorizontalLayoutGroup>();
  if (!group) {
    group = isVertical ? static_cast<UI::LinearLayoutGroup*>(&loopRoot->AddComponent<UI::VerticalLayoutGroup>())
                       : &loopRoot->AddComponent<UI::HorizontalLayoutGroup>();
  }
  // The children keep the template's own size, because `childSize` decides both the child count
  // and each step of the loop root.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  contentGroup = group;
  InitContent();
}

void LoopScrollView::InitContent() {
  const Axis axis = isVertical ? Axis::Vertical : Axis::Horizontal;
  childSize = GetChildSize();
  viewSize = GetViewSize();
  // A zero, infinite or NaN length gives no children and stays out of the division below. A view
  // of 450 with cells of 100 shows 5, so 9 children are made.
  const bool fits = childSize > 0 && viewSize > 0 && std::isfinite(childSize) && std::isfinite(viewSize);
  showChildCount = fits ? Math::CeilToInt(viewSize / childSize) : 0;
  childCount = fits ? showChildCount + 4 : 0;
  for (int number = 0; number < childCount; ++number) {
    const Ref<GameObject> child = Instantiate(childItemPrefab, &loopRootRect->GetTransform());
    child->GetOrAddComponent<UI::LayoutElement>();
    child->SetName(childItemPrefab->Name() + std::to_string(number));
    goLinkedList.push_back(child);
  }
  const UI::Padding& padding = contentGroup->GetPadding();
  // Without spacing and padding, 9 cells of 100 in a view of 450 give a length of 900 and a
  // `moveDistance` of 450. The four spare cells leave `OnUpdate` room on both sides. No child is
  // flushed here, so a listener gets the initial indices from `FlushAllChild`.
  const float length = childSize * static_cast<float>(childCount) +
                       contentGroup->Spacing() * static_cast<float>(std::max(childCount - 1, 0)) + padding.Total(axis);
  moveDistance = length - viewSize;
  const Vector2 across = RequireScrollRect().ViewRect().Size();
  for (UI::RectTransform* rect : {loopRootRect.Get(), RequireScrollRect().Content().Get()}) {
    rect->SetSizeDelta(UI::WithAlong(across, axis, length));
  }
}

float LoopScrollView::GetChildSize() const {
  if (!childItemPrefab) return 0;
  const UI::RectTransform* rect = UI::RectTransform::From(&childItemPrefab->GetTransform());
  if (!rect) return 0;
  return isVertical ? rect->Size().y : rect->Size().x;
}

float LoopScrollView::GetViewSize() const {
  if (!scrollRect) return 0;
  const Vector2 size = scrollRect->ViewRect().Size();
  return isVertical ? size.y : size.x;
}

float LoopScrollView::ContentPosition() const {
  const Vector2 position = RequireScrollRect().Content()->AnchoredPosition();
  return isVertical ? position.y : position.x;
}

float LoopScrollView::Scrolled() const {
  const Vector2 root = loopRootRect->AnchoredPosition();
  // Towards later cells the content moves up, where y grows, or left, where x falls, so the
  // sideways sum is negated.
  return isVertical ? ContentPosition() + root.y : -(ContentPosition() + root.x);
}

void LoopScrollView::OnUpdate() {
  if (!scrollRect || !scrollRect->Content() || !loopRootRect) return;
  if (childSize > 0 && !goLinkedList.empty()) {
    // `a` is the length hidden before the view and `e` the length hidden after it. With cells of
    // 100 and `moveDistance` 450, a fresh view has 0 and 450, so two children go to the start as
    // indices -2 and -1, leaving 200 and 250.
    const float a = Scrolled();
    const float e = moveDistance - a;
    if (a - e > 2 * childSize) {
      // A move takes one cell from `a` and adds one to `e`, closing the gap by two cells, hence
      // the 0.5. With 330 and 120 the gap is 210, which gives one move and leaves 230 and 220.
      for (int moves = Math::FloorToInt((a - e) / childSize * 0.5F); moves > 0; --moves) MoveFirstToEnd();
    }
    if (e - a > 2 * childSize) {
      for (int moves = Math::FloorToInt((e - a) / childSize * 0.5F); moves > 0; --moves) MoveLastToStart();
    }
  }
  const float now = Time::UnscaledTime();
  if (now - lastCalSpeedTime > SpeedInterval) {
    lastCalSpeedTime = now;
    const float position = ContentPosition();
    // Between samples the last speed stays in force. A shift of 20 units from one sample to the
    // next counts as 400 a second, which is not yet below the default `startSnapSpeed`.
    speed = (lastPos - position) / SpeedInterval;
    lastPos = position;
  }
  if (std::abs(speed) < startSnapSpeed && needSnap && !drapping) {
    // Cleared first, so that one finished drag starts one snap and not another on the next update.
    needSnap = false;
    Snap();
  }
}

void LoopScrollView::MoveFirstToEnd() {
  const Ref<GameObject> child = goLinkedList.front();
  goLinkedList.pop_front();
  if (!child) return;
  child->GetTransform().SetAsLastSibling();
  goLinkedList.push_back(child);
  firstGoIndex += 1;
  ShiftLoopRoot(childSize);
  // The index has already been raised: with 9 children showing 0 to 8, the moved child gets 9 + 1
  // - 1 = 9.
  Flush(child, childCount + firstGoIndex - 1);
}

void LoopScrollView::MoveLastToStart() {
  const Ref<GameObject> child = goLinkedList.back();
  goLinkedList.pop_back();
  if (!child) return;
  child->GetTransform().SetAsFirstSibling();
  goLinkedList.push_front(child);
  firstGoIndex -= 1;
  ShiftLoopRoot(-childSize);
  Flush(child, firstGoIndex);
}

void LoopScrollView::ShiftLoopRoot(float units) {
  // The children keep their place on the screen while their order changes.
  const Vector2 position = loopRootRect->AnchoredPosition();
  loopRootRect->SetAnchoredPosition(isVertical ? Vector2(position.x, position.y - units)
                                               : Vector2(position.x + units, position.y));
}

void LoopScrollView::Flush(const Ref<GameObject>& child, int index) const {
  const FlushAction action = flushAction;  // The listener may replace itself.
  if (action) action(child, index);
}

// Walks a copy of the list, so a listener may set `goLinkedList` meanwhile. With `firstGoIndex` -2
// the third child gets index 0.
void LoopScrollView::FlushAllChild() {
  const std::vector<Ref<GameObject>> children = GoLinkedList();
  for (size_t k = 0; k < children.size(); ++k) Flush(children[k], firstGoIndex + static_cast<int>(k));
}

float LoopScrollView::NormalizedPosition() const {
  const Vector2 position = RequireScrollRect().NormalizedPosition();
  return isVertical ? position.y : position.x;
}

float LoopScrollView::GetSingleChildNormalizePos() const { return moveDistance > 0 ? childSize / moveDistance : 0; }

float LoopScrollView::GetNearestPagePos() const {
  const float step = GetSingleChildNormalizePos();
  const float position = NormalizedPosition();
  // With a step of 100 / 450, about 0.222, a position of 0.5 is 2.25 steps and goes to 2 steps,
  // about 0.444. A step of 0 cannot divide, so the position is returned as it is.
  return step > 0 ? step * Math::RoundHalfEven(position / step) : position;
}

void LoopScrollView::TweenNormalizedPosition(float to, float duration, const Action& complete) {
  const Ref<UI::ScrollView> scroll = scrollRect;
  const bool vertical = isVertical;
  // Holds the scroll view and a copy of the axis instead of this component, so the tween does not
  // need the component to stay alive.
  const auto show = [scroll, vertical](const float& value) {
    if (!scroll) return;
    if (vertical) {
      scroll->SetVerticalNormalizedPosition(value);
    } else {
      scroll->SetHorizontalNormalizedPosition(value);
    }
  };
  Tweens::Between<float>(NormalizedPosition(), to, duration, show)->SetTarget(scroll)->OnComplete(complete);
}

void LoopScrollView::Snap() {
  if (!isPage || !scrollRect) return;
  TweenNormalizedPosition(GetNearestPagePos(), snapTweenTime, {});
}

// A negative `stepCount` lowers the position, and the target is not clamped to the range 0 to 1.
void LoopScrollView::Move(float stepCount, float duration, const Action& complete) {
  if (!scrollRect) return;
  TweenNormalizedPosition(NormalizedPosition() + GetSingleChildNormalizePos() * stepCount, duration, complete);
}

void LoopScrollView::OnBeginDrag(UI::PointerEventData& /*event*/) {
  needSnap = false;
  drapping = true;
}

void LoopScrollView::OnEndDrag(UI::PointerEventData& /*event*/) {
  needSnap = true;
  drapping = false;
}

void LoopScrollView::Describe(TypeBuilder<LoopScrollView>& type) {
  type.PublicField("isVertical", &LoopScrollView::isVertical)
      .PublicField("isPage", &LoopScrollView::isPage)
      .PublicField("snapTweenTime", &LoopScrollView::snapTweenTime)
      .PublicField("startSnapSpeed", &LoopScrollView::startSnapSpeed)
      .PublicField("childItemPrefab", &LoopScrollView::childItemPrefab)
      .PublicField("loopRoot", &LoopScrollView::loopRoot)
      .Property("childCount", &LoopScrollView::childCount)
      .Property("showChildCount", &LoopScrollView::showChildCount)
      .Property("moveDistance", &LoopScrollView::moveDistance)
      .Property("firstGoIndex", &LoopScrollView::firstGoIndex)
      .Property("drapping", &LoopScrollView::drapping)
      .Property("goLinkedList", &LoopScrollView::GoLinkedList, &LoopScrollView::SetGoLinkedList)
      .Property("flushAction", &LoopScrollView::flushAction)
      .Method("AddFlushListener", &LoopScrollView::AddFlushListener)
      .Method("FlushAllChild", &LoopScrollView::FlushAllChild)
      .Method("Move", &LoopScrollView::Move, Action{})
      .Method("Snap", &LoopScrollView::Snap)
      .Method("GetChildSize", &LoopScrollView::GetChildSize)
      .Method("GetViewSize", &LoopScrollView::GetViewSize)
      .Method("GetNearestPagePos", &LoopScrollView::GetNearestPagePos)
      .Method("GetSingleChildNormalizePos", &LoopScrollView::GetSingleChildNormalizePos)
      .Method("OnBeginDrag", &LoopScrollView::OnBeginDrag)
      .Method("OnEndDrag", &LoopScrollView::OnEndDrag);
}

}  // namespace Halcyra
