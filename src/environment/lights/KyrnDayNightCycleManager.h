#pragma once

#include "environment/hub/KyrnWeather.h"
#include "environment/lights/KyrnDayNightCycleProfile.h"

namespace Halcyra {

/// Holds the suns at an hour of its profile's day. A day passes when a script keeps raising `hour`.
class KyrnDayNightCycleManager final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnDayNightCycleManager>& type);

  /// Its absence is logged.
  static KyrnDayNightCycleManager* Instance() {
    return KyrnWeather::FindOrCreateInstance<KyrnDayNightCycleManager>(true);
  }

  /// The profile's, in seconds. Both throw without a profile.
  float TimeOfDay() const { return DayNightProfile->TimeOfDay; }
  void SetTimeOfDay(float value) { DayNightProfile->TimeOfDay = value; }

  void OnStart() override;
  void OnUpdate() override;

  /// The calendar and place that point the suns; none is logged at the start.
  Vell::Ref<KyrnDayNightCycleProfile> DayNightProfile;
  bool Auto = true;  ///< Without it nothing moves the suns.
  /// The hour of day, 0 to 24, that the profile's time is set to in every frame while `Auto` is on; scripts change it
  /// to move the day.
  float hour = 12;
};

}  // namespace Halcyra
