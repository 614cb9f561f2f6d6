#pragma once

#include <chrono>
#include <vector>

#include "engine/object/DataAsset.h"
#include "environment/lights/KyrnCalculateSunPosition.h"
#include "environment/lights/KyrnCelestialObject.h"

namespace Halcyra {

/// A calendar and a place on Earth. It advances the time of day and points the suns accordingly.
class KyrnDayNightCycleProfile final : public Vell::DataAsset {
 public:
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  static constexpr float SecondsPerDay = 86400;
  /// As `TimeZoneOffsetSeconds`, asks for the zone of the longitude.
  static constexpr int ZoneFromLongitude = -1111;

  static void Describe(Vell::TypeBuilder<KyrnDayNightCycleProfile>& type);

  /// For every frame: once `UpdateInterval` has passed, advances the time if asked and points the suns.
  void UpdateFromProfile(bool updateTimeOfDay);
  /// Advances by the time gathered since the last update, and wraps one day at most.
  void UpdateTimeOfDay(bool updateTimeOfDay);
  void UpdateTimeZone();
  void UpdateSuns(const std::vector<Vell::Ref<KyrnCelestialObject>>& suns);
  static void SetCelestialObjectPosition(KyrnCelestialObject& sun, const Vell::Vector3& direction);

  /// The date and `TimeOfDay` as one value.
  LocalTime DateTime() const;
  void SetDateTime(LocalTime value);
  /// `TimeOfDay` as a span.
  std::chrono::milliseconds TimeOfDayTimeSpan() const;
  void SetTimeOfDayTimeSpan(std::chrono::milliseconds value);

  float NightMultiplier = 0;     ///< 1 chooses `NightSpeed`.
  float Speed = 10;              ///< Game seconds per second.
  float NightSpeed = 10;         ///< Game seconds per second while `NightMultiplier` is 1.
  float UpdateInterval = 0.03F;  ///< The least seconds between two updates.
  float TimeOfDay = 43200;       ///< Local, in seconds.
  int Year = 2000;  ///< The date, which with the place and time sets the suns' path; kept within 1 to 9999.
  int Month = 9;    ///< 1 to 12.
  int Day = 21;     ///< Day of the month.
  bool AdjustDateWhenDayEnds = true;  ///< Moves the date on, or back, when the time passes midnight.
  /// Local time's offset from universal time; `ZoneFromLongitude` takes whole hours from `Longitude`.
  int TimeZoneOffsetSeconds = -21600;
  double Latitude = 40.7608;    ///< Degrees north.
  double Longitude = -111.891;  ///< Degrees east.
  float AxisTilt = 23.439F;     ///< The planet's axial tilt in degrees, which sets how far the seasons move the sun.

  SunInfo SunData;                                ///< The last calculation.
  std::chrono::milliseconds TimeOfDayTimespan{};  ///< `TimeOfDay` after the last advance.

 private:
  std::chrono::local_days Date() const;
  void SetDate(std::chrono::local_days value);

  float accumulatedTime = 10;  ///< Seconds since the last update; so many that the first comes at once.
};

}  // namespace Halcyra
