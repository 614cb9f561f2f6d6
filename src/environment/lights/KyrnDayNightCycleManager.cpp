/*
 * Drives the day profile once at the start and then in every frame while `Auto` is on.
 */
#include "environment/lights/KyrnDayNightCycleManager.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void KyrnDayNightCycleManager::OnStart() {
  if (!DayNightProfile) {
    Log::Error("{} has no DayNightProfile", ToString());
  } else if (Auto) {
    DayNightProfile->UpdateFromProfile(true);
  }
}

void KyrnDayNightCycleManager::OnUpdate() {
  if (!Auto || !DayNightProfile) return;
  // Hours become seconds, 12 giving 43,200. This overwrites the time that the profile advanced in
  // the previous frame, so `hour` decides the time of day.
  SetTimeOfDay(hour * 60 * 60);
  DayNightProfile->UpdateFromProfile(true);
}

void KyrnDayNightCycleManager::Describe(TypeBuilder<KyrnDayNightCycleManager>& type) {
  using Self = KyrnDayNightCycleManager;
  type.Field("DayNightProfile", &Self::DayNightProfile)
      .PublicField("Auto", &Self::Auto)
      .PublicField("hour", &Self::hour)
      .StaticProperty("Instance", &Instance);
}

}  // namespace Halcyra
