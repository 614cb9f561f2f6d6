/*
 * Plays slide-in entrances for a list of UI elements each time the component is enabled. Enabling
 * only raises a flag; the late update lowers it, brings any entrance still running to its end, and
 * starts every item afresh. Each started tween is kept with an action that puts its element in the
 * final state, and removes itself from the list when it completes. That list is what lets a
 * restart read true resting places.
 */
#include "ui/game/tweens/UITweener.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Halcyra {

using namespace Vell;
using namespace Vell::UI;

namespace {

// Larger y is higher. With an end of (100, 50) and a distance of 30, LeftToRight starts at (70,
// 50) and TopToDown at (100, 80).
Vector2 StartOf(UITweenerItem::MoveTypeEnum type, Vector2 end, float distance) {
  using enum UITweenerItem::MoveTypeEnum;
  switch (type) {
    case LeftToRight:
      return {end.x - distance, end.y};
    case RightToLeft:
      return {end.x + distance, end.y};
    case TopToDown:
      return {end.x, end.y + distance};
    case DownToTop:
      return {end.x, end.y - distance};
  }
  // A value outside the enum, which a cast can produce, starts the element at (0, 0); it still
  // slides to its end.
  return {};
}

}  // namespace

void UITweener::OnCreate() {
  if (!rect) rect = &GetRectTransform();
}

// Nothing here stops the tweens on disabling; enabling again settles them before the new entrance.
void UITweener::OnEnable() { play = true; }

void UITweener::OnLateUpdate() {
  if (!play) return;
  play = false;
  // An entrance cut short would otherwise take the half-way places as the new ends.
  FinishRunning();
  for (const UITweenerItem& item : itemList) Start(item);
}

void UITweener::OnDestroy() {
  // The finish actions are not run here: on destruction the elements stay where the tweens left
  // them.
  for (const Running& running : tweenerList) running.tween->Kill();
  tweenerList.clear();
}

void UITweener::Start(const UITweenerItem& item) {
  const Ref<RectTransform> target = item.TargetRect();
  if (!target) return;
  // The end must be read before the jump. For the same reason a target belongs in one item only: a
  // second would take the first one's start as its end.
  const Vector2 end = target->AnchoredPosition();
  target->SetAnchoredPosition(StartOf(item.MoveType(), end, static_cast<float>(item.Distance())));
  if (item.IsAlpha()) {
    const Ref<CanvasGroup> group = &target->GetGameObject().GetOrAddComponent<CanvasGroup>();
    // The fade goes from 0 to 1 whatever alpha the group had before.
    group->SetAlpha(0);
    TweenHandle fade = Tweens::Property(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, item.MoveTime());
    fade->SetEase(item.AlphaEase());
    Add(std::move(fade), [group] {
      if (group) group->SetAlpha(1);
    });
  }
  TweenHandle slide = Tweens::Property(*target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                       end, item.MoveTime());
  slide->SetEase(item.GetEase());
  Add(std::move(slide), [target, end] {
    if (target) target->SetAnchoredPosition(end);
  });
}

void UITweener::Add(TweenHandle tween, Action finish) {
  const Ref<UITweener> self = this;
  // The address serves only to find the entry again and is never followed, so the callback holds
  // no handle to its own tween.
  const Tween* added = tween.get();
  tween->OnComplete([self, added] {
    if (!self) return;
    std::erase_if(self->tweenerList, [added](const Running& running) { return running.tween.get() == added; });
  });
  tweenerList.push_back({std::move(tween), std::move(finish)});
}

void UITweener::FinishRunning() {
  // The list is emptied first, so the loop walks its own copy whatever a kill or a finish does to
  // the member.
  const std::vector<Running> running = std::exchange(tweenerList, {});
  for (const Running& entry : running) {
    // A tween that is no longer active is skipped, and its element keeps the place it has now.
    if (!entry.tween->IsActive()) continue;
    entry.tween->Kill();
    entry.finish();
  }
}

// copyEase is registered as a field but has no property, as no accessor reads it.
void UITweenerItem::Describe(TypeBuilder<UITweenerItem>& type) {
  type.Field("targetRect", &UITweenerItem::targetRect)
      .Field("moveType", &UITweenerItem::moveType)
      .Field("distance", &UITweenerItem::distance)
      .Field("ease", &UITweenerItem::ease)
      .Field("isAlpha", &UITweenerItem::isAlpha)
      .Field("alphaEase", &UITweenerItem::alphaEase)
      .Field("moveTime", &UITweenerItem::moveTime)
      .Field("copyEase", &UITweenerItem::copyEase)
      .Property("TargetRect", &UITweenerItem::TargetRect)
      .Property("MoveType", &UITweenerItem::MoveType)
      .Property("Distance", &UITweenerItem::Distance)
      .Property("Ease", &UITweenerItem::GetEase)
      .Property("IsAlpha", &UITweenerItem::IsAlpha)
      .Property("AlphaEase", &UITweenerItem::AlphaEase)
      .Property("MoveTime", &UITweenerItem::MoveTime);
}

void UITweener::Describe(TypeBuilder<UITweener>& type) {
  type.Field("rect", &UITweener::rect)
      .Field("play", &UITweener::play)
      .Field("itemList", &UITweener::itemList)
      .Property("WillPlay", &UITweener::WillPlay);
}

}  // namespace Halcyra
