/*
 * Carries the state of a toggle over to other objects: activity, an animator parameter, a colour,
 * interactability or a sprite. The base class finds the toggle, subscribes to its changes and
 * sends both those changes and its present state through OnToggleChanged, which each follower
 * implements. Followers that restore an original look must record it before the first call, since
 * that call may already replace it. Changes that take time run in tasks or in OnUpdate, and a
 * newer change has to take over from an unfinished one.
 */
#include "ui/framework/controls/ToggleFollowers.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Toggle.h"

namespace Halcyra {

using namespace Vell;

// The common part.

void ToggleFollower::OnCreate() {
  toggle = GetComponent<UI::Toggle>();
  // Without a toggle nothing is subscribed, and later calls of Follow do nothing.
  if (!Log::Assert(static_cast<bool>(toggle), fmt::format("{} has no toggle to follow", Name()))) return;
  Listen();
  if (ShowsOnCreate()) Follow();
}

void ToggleFollower::OnEnable() {
  if (ShowsOnEnable()) Follow();
}

void ToggleFollower::Dispose() {
  // Here, since the destructor waits for the end of the frame, and the toggle may change before it.
  listening = {};
  Behaviour::Dispose();
}

void ToggleFollower::Listen() {
  // The callback holds a bare `this`, so the subscription must not outlive the follower; Dispose
  // drops it.
  listening = toggle->OnValueChanged().Add([this](bool isOn) { OnToggleChanged(isOn); });
}

void ToggleFollower::Follow() {
  if (toggle) OnToggleChanged(toggle->IsOn());
}

// Activator.

void ToggleActivator::Show(const Ref<GameObject>& object, bool show) {
  if (!object) return;
  const Ref<UI::CanvasGroup> group =
      transitionMode == TransitionModeEnum::Fade ? object->GetComponent<UI::CanvasGroup>() : nullptr;
  // Restart stays false because every object's fade runs as a task of this one host: stopping them
  // would cut off the fades just started for earlier objects in the lists.
  GroupFade::Show(*this, *object, show, transitionMode, transitionTime, group, false);
}

void ToggleActivator::OnToggleChanged(bool isOn) {
  for (const auto& object : actives) Show(object, isOn);
  for (const auto& object : deactives) Show(object, !isOn);
  // One list is picked per change: going on shows `activesOnly`, going off hides `deactivesOnly`.
  for (const auto& object : isOn ? activesOnly : deactivesOnly) Show(object, isOn);
}

// Animator.

bool ToggleAnimator::AnimatorIsReady() const {
  return animator && animator->IsInitialized() && animator->IsActiveAndEnabled();
}

void ToggleAnimator::OnToggleChanged(bool isOn) {
  if (AnimatorIsReady()) return animator->SetBool(stateName, isOn);
  // A change that comes while the follower is disabled can be dropped, because OnEnable shows the
  // toggle's state again.
  if (!IsActiveAndEnabled() || !animator) return;
  // Keeps a single wait pending, however often the toggle changes meanwhile.
  StopAllTasks();
  StartTask(ApplyWhenReady(this));
}

Task ToggleAnimator::ApplyWhenReady(Ref<ToggleAnimator> self) {
  // A destroyed follower also ends the wait, which could otherwise go on for good.
  const Callback<bool()> ready = [self] { return !self || self->AnimatorIsReady(); };
  co_await Wait::Until(ready);
  // The state is read now and not when the wait began: a toggle that went on and then off again
  // sets false.
  if (self && self->toggle) self->animator->SetBool(self->stateName, self->toggle->IsOn());
}

// Colour.

void ToggleColor::OnCreate() {
  // Read before the base call, which may already recolour the graphic.
  if (graphic) color = graphic->GetColor();
  ToggleFollower::OnCreate();
}

// The callers have already checked that there is a graphic.
void ToggleColor::HideIfClear() const {
  if (autoHide && Math::Approximately(graphic->GetColor().a, 0)) graphic->SetEnabled(false);
}

void ToggleColor::OnToggleChanged(bool isOn) {
  if (!graphic) return;
  if (transitTime > 0) {
    // Starts from the colour on screen, so a change in the middle of a transition does not jump;
    // it still takes the full `transitTime`.
    colorFrom = graphic->GetColor();
    colorTo = isOn ? toggledColor : color;
    leftTime = transitTime;
    // An earlier transition may have switched the graphic off, and it must be visible while its
    // colour moves.
    if (autoHide) graphic->SetEnabled(true);
    return;
  }
  // Stops OnUpdate from carrying on an earlier transition over the colour set here.
  leftTime = -1;
  graphic->SetColor(isOn ? toggledColor : color);
  if (isOn && autoHide) graphic->SetEnabled(true);
  if (!isOn) HideIfClear();
}

void ToggleColor::OnUpdate() {
  if (leftTime <= 0 || !graphic) return;
  leftTime -= Time::DeltaTime();
  if (leftTime > 0) {
    // With `transitTime` 0.1 and 0.075 left, the colour is a quarter of the way.
    graphic->SetColor(Color::Lerp(colorFrom, colorTo, std::clamp(1 - leftTime / transitTime, 0.0F, 1.0F)));
    return;
  }
  // The step that uses up the time sets the exact target, and only then can the graphic be judged
  // transparent.
  graphic->SetColor(colorTo);
  HideIfClear();
}

// Interactable.

void ToggleInteractable::OnToggleChanged(bool isOn) {
  for (const auto& control : actives) {
    if (control) control->SetInteractable(isOn);
  }
  for (const auto& control : deactives) {
    if (control) control->SetInteractable(!isOn);
  }
}

// Sprites.

void ToggleSprite::OnCreate() {
  // Taken before the base call, which may already put `toggledSprite` in its place.
  if (image) origin = image->GetSprite();
  ToggleFollower::OnCreate();
}

void ToggleSprite::OnToggleChanged(bool isOn) {
  if (image) image->SetSprite(isOn ? toggledSprite : origin);
}

// Replaces the base version without calling it, so a missing toggle is not reported. An image is
// found only through a toggle, so past the test both exist and Listen may use the toggle.
void UIToggleSprite::OnCreate() {
  toggle = GetComponent<UI::Toggle>();
  image = toggle && toggle->TargetGraphic() ? toggle->TargetGraphic()->GetComponent<UI::Image>() : nullptr;
  if (!image) return;
  origin = image->GetSprite();
  Listen();
  Follow();
}

void UIToggleSprite::OnToggleChanged(bool isOn) {
  if (image) image->SetSprite(isOn ? toggledSprite : origin);
}

void ToggleFollower::Describe(TypeBuilder<ToggleFollower>& type) { type.Unnamed(); }

void ToggleActivator::Describe(TypeBuilder<ToggleActivator>& type) {
  type.Field("actives", &ToggleActivator::actives)
      .Field("deactives", &ToggleActivator::deactives)
      .Field("activesOnly", &ToggleActivator::activesOnly)
      .Field("deactivesOnly", &ToggleActivator::deactivesOnly)
      .Field("transitionMode", &ToggleActivator::transitionMode)
      .Field("transitionTime", &ToggleActivator::transitionTime);
}

void ToggleAnimator::Describe(TypeBuilder<ToggleAnimator>& type) {
  type.Field("animator", &ToggleAnimator::animator).Field("stateName", &ToggleAnimator::stateName);
}

void ToggleColor::Describe(TypeBuilder<ToggleColor>& type) {
  type.Field("graphic", &ToggleColor::graphic)
      .Field("toggledColor", &ToggleColor::toggledColor)
      .Field("transitTime", &ToggleColor::transitTime)
      .Field("autoHide", &ToggleColor::autoHide);
}

void ToggleInteractable::Describe(TypeBuilder<ToggleInteractable>& type) {
  type.Field("actives", &ToggleInteractable::actives).Field("deactives", &ToggleInteractable::deactives);
}

void ToggleSprite::Describe(TypeBuilder<ToggleSprite>& type) {
  type.Field("image", &ToggleSprite::image).Field("toggledSprite", &ToggleSprite::toggledSprite);
}

void UIToggleSprite::Describe(TypeBuilder<UIToggleSprite>& type) {
  type.Field("toggledSprite", &UIToggleSprite::toggledSprite);
}

}  // namespace Halcyra
