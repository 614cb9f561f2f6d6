/*
 * Switches an object's activity, either directly or at the end of a task that steps its canvas
 * group's alpha once a frame.
 */
#include "ui/framework/controls/GroupFade.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/object/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Halcyra {

using namespace Vell;

namespace {

Task Fade(Ref<UI::CanvasGroup> group, float targetAlpha, bool activity, float seconds) {
  float left = seconds;
  const float startAlpha = group->Alpha();
  while (left > 0) {
    co_await Wait::Frame();
    // The group may be destroyed during the wait, so it is tested again before use.
    if (!group) co_return;
    left -= Time::DeltaTime();
    // The last frame can overshoot, and the clamp makes it land on the target: of 0.1 seconds with
    // -0.02 left, 1.2 becomes 1.
    const float t = std::clamp(1 - left / seconds, 0.0F, 1.0F);
    group->SetAlpha(startAlpha + (targetAlpha - startAlpha) * t);
  }
  group->GetGameObject().SetActive(activity);
}

}  // namespace

void GroupFade::Show(Behaviour& host, GameObject& object, bool show, TransitionModeEnum mode, float seconds,
                     const Ref<UI::CanvasGroup>& group, bool restart) {
  if (mode == TransitionModeEnum::Instant || !group) return object.SetActive(show);
  // Needed for hiding too: an inactive object would fail the hierarchy test below.
  object.SetActive(true);
  if (object.ActiveInHierarchy() && host.GetGameObject().ActiveInHierarchy()) {
    if (restart) host.StopAllTasks();
    host.StartTask(Fade(group, show ? 1.0F : 0.0F, show, seconds));
    return;
  }
  if (show) group->SetAlpha(1);
  object.SetActive(show);
}

}  // namespace Halcyra
