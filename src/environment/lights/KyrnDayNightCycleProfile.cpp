/*
 * Advances a calendar clock at intervals and turns the suns to match it. Each pass updates the
 * time zone, the time and the date before the suns, whose directions are computed from that local
 * time converted to UTC. `SunData` is reused from one sun to the next and between passes.
 */
#include "environment/lights/KyrnDayNightCycleProfile.h"

#include <algorithm>

#include "engine/application/Application.h"
#include "engine/application/Time.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "environment/lights/KyrnLightManager.h"

namespace Halcyra {

using namespace Vell;
namespace chrono = std::chrono;

void KyrnDayNightCycleProfile::UpdateFromProfile(bool updateTimeOfDay) {
  if (!KyrnWeather::Instance()) return;
  KyrnLightManager* manager = KyrnLightManager::Instance();
  if (!manager || !manager->SunPerspective()) {
    Log::Error("UpdateFromProfile fail");
    return;
  }
  // Frame time is saved up until it exceeds the interval, and the clock then advances by the whole
  // sum, so a longer interval makes coarser steps but not a slower day. The sum may be cleared
  // only after `UpdateTimeOfDay` has read it.
  accumulatedTime += Time::DeltaTime();
  if (accumulatedTime <= UpdateInterval) return;
  UpdateTimeOfDay(updateTimeOfDay);
  UpdateSuns(manager->Suns());
  accumulatedTime = 0;
}

void KyrnDayNightCycleProfile::UpdateTimeOfDay(bool updateTimeOfDay) {
  // The zone is settled even when the clock stands still, because `UpdateSuns` subtracts it
  // regardless.
  UpdateTimeZone();
  if (!updateTimeOfDay || !Application::IsPlaying()) return;

  TimeOfDay += (NightMultiplier == 1 ? NightSpeed : Speed) * accumulatedTime;
  // Wraps by a single day, so a step is taken to be shorter than that. Ten seconds past the end
  // becomes 10 on the next date; five before the start becomes five before midnight on the
  // previous one.
  if (TimeOfDay < 0 || TimeOfDay >= SecondsPerDay) {
    const int days = TimeOfDay < 0 ? -1 : 1;
    TimeOfDay -= static_cast<float>(days) * SecondsPerDay;
    // `DateTime` already sees the wrapped time here, so adding the day moves the date exactly
    // once.
    if (AdjustDateWhenDayEnds) SetDate(chrono::floor<chrono::days>(DateTime() + chrono::days(days)));
  }
  TimeOfDayTimespan = TimeOfDayTimeSpan();
}

void KyrnDayNightCycleProfile::UpdateTimeZone() {
  // The marker is replaced by the result, so a later change of longitude leaves the zone as it is.
  if (TimeZoneOffsetSeconds != ZoneFromLongitude) return;
  // Whole hours, cut towards zero: 116.4 degrees gives 7 hours or 25,200 seconds, and -74 gives -4
  // hours.
  TimeZoneOffsetSeconds = Math::ToInt(std::trunc(Longitude * 24 / 360) * 3600);
}

void KyrnDayNightCycleProfile::UpdateSuns(const std::vector<Ref<KyrnCelestialObject>>& suns) {
  // By index: what is logged reaches scripts, which may add a sun.
  for (size_t i = 0; i < suns.size(); ++i) {  // NOLINT(modernize-loop-convert)
    KyrnCelestialObject* sun = suns[i].Get();
    if (!sun) {
      Log::Error("UpdateSuns erro");
      continue;
    }
    SunData.DateTime = SunInfo::UtcTime(DateTime().time_since_epoch() - chrono::seconds(TimeZoneOffsetSeconds));
    SunData.Latitude = Latitude;
    SunData.Longitude = Longitude;
    SunData.AxisTilt = AxisTilt;
    // Other orbit types skip the calculation and are handed the direction that `SunData` already
    // holds.
    if (sun->OrbitType == WeatherOrbitType::FromEarth) {
      KyrnCalculateSunPosition::CalculateSunPosition(SunData, sun->RotateYDegrees);
    }
    SetCelestialObjectPosition(*sun, SunData.UnitVectorDown);
  }
}

void KyrnDayNightCycleProfile::SetCelestialObjectPosition(KyrnCelestialObject& sun, const Vector3& direction) {
  if (sun.OrbitType == WeatherOrbitType::CustomOrthographic || sun.OrbitType == WeatherOrbitType::CustomPerspective) {
    Log::Info("位置没有更新");
    return;
  }
  Transform& transform = sun.GetTransform();
  // A direction shorter than 0.00001 has no usable heading, so the sun keeps its facing.
  transform.SetForward(direction.SqrMagnitude() >= 1e-10F ? direction : transform.Forward());
}

// Each part is clamped separately, and a day beyond the month's end runs on: 31 February 2023
// becomes 3 March.
chrono::local_days KyrnDayNightCycleProfile::Date() const {
  return chrono::local_days(chrono::year(std::clamp(Year, 1, 9999)) / std::clamp(Month, 1, 12) /
                            std::clamp(Day, 1, 31));
}

void KyrnDayNightCycleProfile::SetDate(chrono::local_days value) {
  const chrono::year_month_day date(value);
  Year = static_cast<int>(date.year());
  Month = static_cast<int>(static_cast<unsigned>(date.month()));
  Day = static_cast<int>(static_cast<unsigned>(date.day()));
}

KyrnDayNightCycleProfile::LocalTime KyrnDayNightCycleProfile::DateTime() const { return Date() + TimeOfDayTimeSpan(); }

void KyrnDayNightCycleProfile::SetDateTime(LocalTime value) {
  // `floor` goes to the earlier midnight even before 1970, so the time of day is never negative.
  const chrono::local_days midnight = chrono::floor<chrono::days>(value);
  SetDate(midnight);
  SetTimeOfDayTimeSpan(value - midnight);
}

chrono::milliseconds KyrnDayNightCycleProfile::TimeOfDayTimeSpan() const {
  return chrono::milliseconds(Math::RoundToInt(TimeOfDay * 1000.0));
}

void KyrnDayNightCycleProfile::SetTimeOfDayTimeSpan(chrono::milliseconds value) {
  // A float holds steps of about 8 ms late in the day, so milliseconds may not survive a round
  // trip.
  TimeOfDay = chrono::duration<float>(value).count();
}

void KyrnDayNightCycleProfile::Describe(TypeBuilder<KyrnDayNightCycleProfile>& type) {
  using Self = KyrnDayNightCycleProfile;
  // The running state, such as `accumulatedTime` and `SunData`, is not described here.
  type.Field("Speed", &Self::Speed)
      .Field("NightSpeed", &Self::NightSpeed)
      .Field("UpdateInterval", &Self::UpdateInterval)
      .Field("TimeOfDay", &Self::TimeOfDay)
      .Field("Year", &Self::Year)
      .Field("Month", &Self::Month)
      .Field("Day", &Self::Day)
      .Field("AdjustDateWhenDayEnds", &Self::AdjustDateWhenDayEnds)
      .Field("TimeZoneOffsetSeconds", &Self::TimeZoneOffsetSeconds)
      .Field("Latitude", &Self::Latitude)
      .Field("Longitude", &Self::Longitude)
      .Field("AxisTilt", &Self::AxisTilt);
}

}  // namespace Halcyra
