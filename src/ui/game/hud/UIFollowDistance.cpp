/*
 * Turns the distance between the main camera and a target into a local scale, and that scale into
 * a canvas sorting order. Enabled instances share one counter and use it to take turns: each
 * counts down its own number and measures only when it runs out, while a running fade advances
 * every frame. A measurement that finds movement sets either the scale itself or a goal with a
 * timer, which the frame update then eases toward. The squared bounds must be refreshed whenever a
 * bound changes, before the scale is worked out again.
 */
#include "ui/game/hud/UIFollowDistance.h"

#include <algorithm>
#include <cmath>

#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// What all instances share.
struct FollowDistanceState {
  // Raised on enabling and lowered on disabling; it also serves as the number of frames between
  // two checks of one instance.
  int totalCount = 0;
};

FollowDistanceState& Shared() { return Singleton<FollowDistanceState>::Instance(); }

const AnimationCurve& DefaultCurve() {
  // Built on first use and then shared by the instances that have no curve asset.
  static const AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 0);
  return curve;
}

}  // namespace

int UIFollowDistance::TotalCount() { return Shared().totalCount; }

// Despite their names, the two `sqrt` fields hold squares, so that the range tests can compare
// squared distances and take a root only between the bounds.
void UIFollowDistance::UpdateSquares() {
  sqrtMinDistance = minDistance * minDistance;
  sqrtMaxDistance = maxDistance * maxDistance;
  offset = maxDistance - minDistance;
}

void UIFollowDistance::OnStart() {
  UpdateSquares();
  fadeTimeMultiplier = fadeTime != 0 ? 1 / fadeTime : 0;
  canvas = GetComponent<UI::Canvas>();
  if (Transform* parent = GetTransform().Parent()) {
    if (auto* parentCanvas = parent->GetGameObject().GetComponent<UI::Canvas>()) {
      // The parent canvas's order is read once, here, as the base to which the scale's share is
      // added.
      sortingOrderBegin = parentCanvas->SortingOrder();
    }
  }
}

void UIFollowDistance::OnEnable() {
  // Starting at the new count staggers the instances: the third one enabled first checks on its
  // third update, not together with the first.
  updateNumber = ++Shared().totalCount;
  lastTargetPos = Vector3::Zero;
  lastCameraPos = Vector3::Zero;
}

void UIFollowDistance::OnDisable() {
  --Shared().totalCount;
  timer = -1;
}

void UIFollowDistance::OnUpdate() {
  if (--updateNumber <= 0) {
    UpdateDistance();
    updateNumber = Shared().totalCount;
  }
  if (timer > 0) {
    timer -= Time::DeltaTime();
    Transform& transform = GetTransform();
    // The step starts from the current scale, not from where the fade began, so the growing
    // fraction applies to what is left. With a fade of 0.5 s and 0.4 s remaining, it is 2 * 0.1 =
    // 0.2.
    transform.SetLocalScale(
        Vector3::Slerp(transform.LocalScale(), localScale, fadeTimeMultiplier * (fadeTime - timer)));
  }
}

void UIFollowDistance::UpdateDistance() {
  const Camera* camera = Camera::Main();
  if (!targetTransform || !camera) {
    ApplyAtOnce(Vector3::One);
    return;
  }
  const Vector3 targetPos = targetTransform->Position();
  const Vector3 cameraPos = camera->GetTransform().Position();
  if (Vector3::Approximately(targetPos, lastTargetPos) && Vector3::Approximately(cameraPos, lastCameraPos)) return;
  lastTargetPos = targetPos;
  lastCameraPos = cameraPos;
  UpdateScale(false);
}

bool UIFollowDistance::IsVisible() const {
  const Camera* camera = Camera::Main();
  if (!targetTransform || !camera) return true;
  const Transform& eye = camera->GetTransform();
  // The vector runs from target to camera, so a target ahead gives a negative product; one exactly
  // in the camera's plane gives 0 and counts as visible.
  return Vector3::Dot(eye.Position() - targetTransform->Position(), eye.Forward()) <= 0;
}

// Sets the goal together with the shown scale and stops the timer, so that no earlier fade pulls
// the element away again.
void UIFollowDistance::ApplyAtOnce(Vector3 scale) {
  localScale = scale;
  GetTransform().SetLocalScale(scale);
  timer = -1;
}

void UIFollowDistance::UpdateScale(bool imminently) {
  const Camera* camera = Camera::Main();
  if (!targetTransform || !camera) return;
  Transform& transform = GetTransform();
  const float oldScale = transform.LocalScale().x;
  const float squared = (camera->GetTransform().Position() - targetTransform->Position()).SqrMagnitude();
  if (!IsVisible() || squared > sqrtMaxDistance) {
    ApplyAtOnce(Vector3::Zero);
  } else if (squared <= sqrtMinDistance) {
    ApplyAtOnce(Vector3::One);
  } else {
    const AnimationCurve& curve = animationCurve ? animationCurve->Curve() : DefaultCurve();
    // With bounds 10 and 30 and a distance of 20, the curve is read at (20 - 10) / 20 = 0.5, which
    // the default line maps to 0.5.
    const float s = curve.Evaluate(std::clamp((std::sqrt(squared) - minDistance) / offset, 0.0F, 1.0F));
    // Tests the goal, not the shown scale: an element coming back from zero appears at its size
    // instead of growing into it.
    const bool wasHidden = localScale.x == 0;
    // Without a fade time there is nothing to ease over, so the change shows at once.
    if (wasHidden || imminently || fadeTime <= 0) {
      ApplyAtOnce({s, s, s});
    } else {
      localScale = {s, s, s};
      // A fade under way keeps its timer and only gets a new goal, so steady movement does not
      // restart it at each check.
      if (timer <= 0) timer = fadeTime;
    }
  }
  const float newScale = transform.LocalScale().x;
  if (canvas && std::abs(newScale - oldScale) >= 0.001F) {
    canvas->SetOverrideSorting(true);
    // A scale of 0.5 over a base of 10 gives order 510; the 0.001 threshold above matches one step
    // of this order.
    canvas->SetSortingOrder(sortingOrderBegin + Math::ToInt(newScale * 1000));
  }
}

void UIFollowDistance::SetMinDistance(float value) {
  if (value == minDistance) return;
  minDistance = value;
  UpdateSquares();
  UpdateScale(false);
}

void UIFollowDistance::SetMaxDistance(float value) {
  if (value == maxDistance) return;
  maxDistance = value;
  UpdateSquares();
  UpdateScale(false);
}

void UIFollowDistance::SetTargetTransform(const Ref<Transform>& value) {
  targetTransform = value;
  // Clearing the target leaves the scale alone for now; the next check finds no target and
  // restores full size.
  if (!value) return;
  lastTargetPos = value->Position();
  UpdateScale(true);
}

void UIFollowDistanceAnimationCurve::Describe(TypeBuilder<UIFollowDistanceAnimationCurve>& type) {
  type.Field("curve", &UIFollowDistanceAnimationCurve::curve)
      .Property("Curve", &UIFollowDistanceAnimationCurve::Curve, &UIFollowDistanceAnimationCurve::SetCurve);
}

void UIFollowDistance::Describe(TypeBuilder<UIFollowDistance>& type) {
  using Self = UIFollowDistance;
  type.Field("targetTransform", &Self::targetTransform)
      .Field("minDistance", &Self::minDistance)
      .Field("maxDistance", &Self::maxDistance)
      .Field("animationCurve", &Self::animationCurve)
      .Field("fadeTime", &Self::fadeTime)
      .Method("UpdateDistance", &Self::UpdateDistance)
      .Property("MinDistance", &Self::MinDistance, &Self::SetMinDistance)
      .Property("MaxDistance", &Self::MaxDistance, &Self::SetMaxDistance)
      .Property("TargetTransform", &Self::TargetTransform, &Self::SetTargetTransform)
      .Method("IsVisible", &Self::IsVisible)
      .Property("TargetScale", &Self::TargetScale)
      .Property("Timer", &Self::Timer)
      .StaticProperty("TotalCount", &Self::TotalCount);
}

}  // namespace Halcyra
