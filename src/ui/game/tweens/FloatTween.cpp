/*
 * Bobs objects up and down in step by one shared value, and separately switches an object off some
 * time after it was enabled. The first FloatTween to be enabled starts an endless tween between -1
 * and 1, and the last to be disabled kills it. The shared count decides both, so enables and
 * disables must come in pairs. OnUpdate adds the shared value, times the instance's own distance,
 * to its starting height.
 */
#include "ui/game/tweens/FloatTween.h"

#include <cstdlib>

#include "engine/base/Singleton.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// What all instances share.
struct Shared : Singleton<Shared> {
  float floatValue = 0;
  int behaviourCount = 0;
  int speed = 1;
  TweenHandle tween;
};

}  // namespace

int FloatTween::Speed() { return Shared::Instance().speed; }

// The speed is read when the tween starts, so a running tween keeps its pace until all instances
// have been disabled and one is enabled again.
void FloatTween::SetSpeed(int value) { Shared::Instance().speed = value; }

float FloatTween::FloatValue() { return Shared::Instance().floatValue; }

int FloatTween::BehaviourCount() { return Shared::Instance().behaviourCount; }

void FloatTween::OnStart() { originalPos = GetTransform().LocalPosition(); }

void FloatTween::OnEnable() {
  Shared& shared = Shared::Instance();
  if (shared.behaviourCount == 0) {
    // A speed of 0 would divide by zero below.
    if (shared.speed == 0) shared.speed = 1;
    // Whole-number division would give no time at all for speeds other than 1.
    const float seconds = 1.0f / static_cast<float>(std::abs(shared.speed));
    if (shared.tween) shared.tween->Kill();
    shared.tween = Tweens::Between<float>(-1, 1, seconds, [](const float& value) {
                     Shared::Instance().floatValue = value;
                   })->SetLoops(Tween::Endless, LoopKind::Yoyo);
    shared.tween->SetEase(Ease::Linear);
  }
  ++shared.behaviourCount;
}

void FloatTween::OnDisable() {
  Shared& shared = Shared::Instance();
  // The last one to go stops the shared value, so that a later start does not stack a second one on it.
  if (--shared.behaviourCount == 0 && shared.tween) std::exchange(shared.tween, nullptr)->Kill();
}

void FloatTween::OnUpdate() {
  // A starting height of 10 and a distance of 5 swing between 5 and 15. The position is set anew
  // each update, so other moves of the object do not last.
  GetTransform().SetLocalPosition(
      {originalPos.x, originalPos.y + Shared::Instance().floatValue * distance, originalPos.z});
}

void DelaySetDisactive::OnEnable() {
  // Enabling again restarts the full delay, with no earlier countdown left to end it early.
  StopAllTasks();
  StartTask(Countdown(this, delayTime));
}

Task DelaySetDisactive::Countdown(Ref<DelaySetDisactive> self, float seconds) {
  co_await Wait::Seconds(seconds);
  // The component may be destroyed during the wait, so the reference is tested before use.
  if (self) self->GetGameObject().SetActive(false);
}

void FloatTween::Describe(TypeBuilder<FloatTween>& type) {
  type.PublicField("distance", &FloatTween::distance)
      .Field("originalPos", &FloatTween::originalPos)
      .StaticProperty("speed", &FloatTween::Speed, &FloatTween::SetSpeed)
      .StaticProperty("floatValue", &FloatTween::FloatValue)
      .StaticProperty("behaviourCount", &FloatTween::BehaviourCount)
      .Static("SetSpeed", &FloatTween::SetSpeed);
}

void DelaySetDisactive::Describe(TypeBuilder<DelaySetDisactive>& type) {
  type.PublicField("delayTime", &DelaySetDisactive::delayTime);
}

}  // namespace Halcyra
