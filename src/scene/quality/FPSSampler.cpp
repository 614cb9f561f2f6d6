/*
 * Adds up frames and their capped durations, and when the period runs out raises the event with
 * frames divided by time and starts again.
 */
#include "scene/quality/FPSSampler.h"

#include <algorithm>

#include "core/startup/GameRoot.h"
#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void FPSSampler::OnUpdate() {
  // The cap slows the countdown too: with the default 0.1, a two-second stall uses up only 0.1 s
  // of the period.
  const float elapsed = std::min(Time::UnscaledDeltaTime(), thresholdDeltaTime);
  sampleTimeLeft -= elapsed;
  sampleAccumTime += elapsed;
  ++sampleFrameCount;
  if (sampleTimeLeft > 0) return;

  // For example, 1800 frames in 60 s report 30.
  FPSEvent.InvokeGuarded(Math::RoundToInt(static_cast<float>(sampleFrameCount) / sampleAccumTime));
  // Comes after the event, so a period that a listener sets already counts for this one.
  BeginPeriod();
}

void FPSSampler::BeginPeriod() {
  sampleTimeLeft = samplePeriod;
  sampleAccumTime = 0;
  sampleFrameCount = 0;
}

void FPSSampler::Describe(TypeBuilder<FPSSampler>& type) {
  type.Field("samplePeriod", &FPSSampler::samplePeriod)
      .Field("thresholdDeltaTime", &FPSSampler::thresholdDeltaTime)
      .Property("SamplePeriod", &FPSSampler::samplePeriod)
      .Property("ThresholdDeltaTime", &FPSSampler::thresholdDeltaTime)
      .Property("FPSEvent", &FPSSampler::FPSEvent);
  TypeBuilder<GameRoot>().Method("GetFPSSampler",
                                 [](GameRoot& root) { return &root.GetGameObject().GetOrAddComponent<FPSSampler>(); });
}

}  // namespace Halcyra
