#include "actors/triggers/ActorTriggerHalt.h"

#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// An event during a running halt starts the countdown afresh instead of adding to it: with
// haltTime 0.2 and 0.05 left, 0.2 remain.
void ActorTriggerHalt::OnEventTriggered(Transform* /*source*/, Transform* /*target*/,
                                        const AnimatorStateInfo& /*state*/) {
  if (haltTime <= 0) return;
  leftTime = haltTime;
  Time::SetTimeScale(slowDown);
}

void ActorTriggerHalt::UpdateTrigger() {
  if (leftTime <= 0) return;
  // Unscaled time is needed because a slowDown of 0 would stop a scaled countdown for good.
  leftTime -= Time::UnscaledDeltaTime();
  if (leftTime <= 0) Reset();
}

void ActorTriggerHalt::Reset() {
  Time::SetTimeScale(1);
  leftTime = -1;
}

void ActorTriggerHalt::Describe(TypeBuilder<ActorTriggerHalt>& type) {
  using Self = ActorTriggerHalt;
  type.Field("haltTime", &Self::haltTime)
      .Field("slowDown", &Self::slowDown)
      .Property("HaltTime", &Self::HaltTime)
      .Property("SlowDown", &Self::SlowDown)
      .Property("LeftTime", &Self::LeftTime)
      .Method("Reset", &Self::Reset);
}

}  // namespace Halcyra
