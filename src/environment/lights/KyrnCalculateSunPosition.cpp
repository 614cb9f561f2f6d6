/*
 * Computes where the sun stands for a moment and a place, and when it rises and sets that day.
 * `CalculateSunPosition` runs the small formulas in a fixed order, storing each result in
 * `SunInfo` for the next: days, mean anomaly, ecliptic longitude, declination, hour angle, then
 * azimuth and altitude. The day's times come last, because they reuse those stored values.
 */
#include "environment/lights/KyrnCalculateSunPosition.h"

#include <cmath>
#include <numbers>

#include "engine/base/Math.h"
#include "engine/base/Quaternion.h"

namespace Halcyra::KyrnCalculateSunPosition {

using namespace Vell;
using std::chrono::milliseconds;

namespace {

constexpr double pi = std::numbers::pi;
constexpr double radian = pi / 180;
constexpr int64_t millisecondsPerDay = 86'400'000;
constexpr double julian1970 = 2440587.5;
constexpr double julian2000 = 2451545;
constexpr double transitOffset = 0.0009;
constexpr double perihelion = 1.796593062783907;
// This is -0.8 degrees in radians, and the dusk value below is -10 degrees.
constexpr double sunsetAltitude = -0.013962634015954637;
constexpr double duskAltitude = -0.17453292519943295;

// The remainder is negative before 1970, so a day is added: one hour before the epoch gives
// -3,600,000 ms, which becomes 23:00.
milliseconds TimeOfDay(double julianDate) {
  const int64_t remainder = JulianToDateTime(julianDate).time_since_epoch().count() % millisecondsPerDay;
  return milliseconds(remainder < 0 ? remainder + millisecondsPerDay : remainder);
}

// Needs the days, mean anomaly, ecliptic longitude and declination already in `info`, and holds
// the sun's declination fixed for the whole day.
void CalculateDayTimes(SunInfo& info, double longitude, double latitude) {
  const double cycle = JulianCycle(info.JulianDays, longitude);
  const double noon = SolarTransit(ApproxTransit(0, longitude, cycle), info.SolarMeanAnomaly, info.EclipticLongitude);
  const auto sinksTo = [&](double altitude) {
    return JulianDateForSunAltitude(altitude, longitude, latitude, info.Declination, cycle, info.SolarMeanAnomaly,
                                    info.EclipticLongitude);
  };
  const double sunset = sinksTo(sunsetAltitude);
  const double dusk = sinksTo(duskAltitude);
  // Morning times mirror the evening ones about solar noon: with noon at 12:10 and sunset at
  // 18:40, sunrise is 05:40. A NaN from a height never crossed passes through and ends as zero.
  info.Dawn = TimeOfDay(noon - (dusk - noon));
  info.Dusk = TimeOfDay(dusk);
  info.SunRise = TimeOfDay(noon - (sunset - noon));
  info.SunSet = TimeOfDay(sunset);
}

}  // namespace

void CalculateSunPosition(SunInfo& info, float rotateYDegrees) {
  const double tilt = radian * info.AxisTilt;
  // The input counts eastwards and the formulas westwards, hence the sign.
  const double longitude = -radian * info.Longitude;
  const double latitude = radian * info.Latitude;

  // Unix days less 10957.5, so noon UTC of 1 January 2000 gives 0.
  info.JulianDays =
      static_cast<double>(info.DateTime.time_since_epoch().count()) / millisecondsPerDay - (julian2000 - julian1970);
  info.SolarMeanAnomaly = SolarMeanAnomaly(info.JulianDays);
  info.EclipticLongitude = EclipticLongitude(info.SolarMeanAnomaly);
  info.Declination = Declination(tilt, info.EclipticLongitude, 0);
  info.RightAscension = RightAscension(tilt, info.EclipticLongitude, 0);
  // Taking off the right ascension turns sidereal time into the hour angle that the next two calls
  // expect.
  info.SiderealTime = SiderealTime(info.JulianDays, longitude) - info.RightAscension;
  info.Azimuth = Azimuth(info.SiderealTime, latitude, info.Declination);
  info.Altitude = Altitude(info.SiderealTime, latitude, info.Declination);
  // Only the direction vectors are turned; azimuth, altitude and the times of day stay as
  // computed.
  info.UnitVectorUp = Quaternion::AngleAxis(rotateYDegrees, Vector3::Up) *
                      ConvertAzimuthAtltitudeToUnitVector(info.Azimuth, info.Altitude);
  info.UnitVectorDown = -info.UnitVectorUp;
  CalculateDayTimes(info, longitude, latitude);
}

double SolarMeanAnomaly(double days) { return radian * (357.5291 + 0.98560028 * days); }

// The sine terms are the equation of centre, in degrees until scaled. Adding pi turns the Earth's
// direction from the sun into the sun's direction from the Earth.
double EclipticLongitude(double meanAnomaly) {
  const double centre =
      1.9148 * std::sin(meanAnomaly) + 0.02 * std::sin(2 * meanAnomaly) + 0.0003 * std::sin(3 * meanAnomaly);
  return meanAnomaly + radian * centre + perihelion + pi;
}

// For the sun, at ecliptic latitude 0, this is asin(sin(tilt) * sin(longitude)), so it peaks at
// the tilt itself when the longitude is a quarter turn.
double Declination(double tilt, double eclipticLongitude, double eclipticLatitude) {
  return std::asin(std::sin(eclipticLatitude) * std::cos(tilt) +
                   std::cos(eclipticLatitude) * std::sin(tilt) * std::sin(eclipticLongitude));
}

double RightAscension(double tilt, double eclipticLongitude, double eclipticLatitude) {
  return std::atan2(std::sin(eclipticLongitude) * std::cos(tilt) - std::tan(eclipticLatitude) * std::sin(tilt),
                    std::cos(eclipticLongitude));
}

double SiderealTime(double days, double longitude) { return radian * (280.16 + 360.9856235 * days) - longitude; }

// Counted from south towards west: on the equinox at latitude 50, hour angle 0 gives 0 and a
// quarter turn gives pi / 2.
double Azimuth(double hourAngle, double latitude, double declination) {
  return std::atan2(std::sin(hourAngle),
                    std::cos(hourAngle) * std::sin(latitude) - std::tan(declination) * std::cos(latitude));
}

double Altitude(double hourAngle, double latitude, double declination) {
  const double sine =
      std::sin(latitude) * std::sin(declination) + std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
  // Rounding can push the sine just past 1, where `asin` would give NaN.
  return std::asin(Math::Clamp(sine, -1.0, 1.0));
}

Vector3 ConvertAzimuthAtltitudeToUnitVector(double azimuth, double altitude) {
  return {static_cast<float>(std::sin(azimuth) * std::cos(altitude)), static_cast<float>(std::sin(altitude)),
          static_cast<float>(std::cos(azimuth) * std::cos(altitude))};
}

double JulianCycle(double days, double longitude) {
  return std::nearbyint(days - transitOffset - longitude / (2 * pi));
}

// A full turn is one day, so a place a quarter turn west has its noon 0.25 days later.
double ApproxTransit(double hourAngle, double longitude, double cycle) {
  return (hourAngle + longitude) / (2 * pi) + transitOffset + cycle;
}

// The two sine terms move the transit by at most about 8 and 10 minutes.
double SolarTransit(double approxTransit, double meanAnomaly, double eclipticLongitude) {
  return julian2000 + approxTransit + 0.0053 * std::sin(meanAnomaly) - 0.0069 * std::sin(2 * eclipticLongitude);
}

// At the equator on an equinox, altitude 0 gives pi / 2, six hours after noon. The quotient is not
// clamped, since the NaN tells callers that the altitude is never reached.
double HourAngle(double altitude, double latitude, double declination) {
  return std::acos((std::sin(altitude) - std::sin(latitude) * std::sin(declination)) /
                   (std::cos(latitude) * std::cos(declination)));
}

double JulianDateForSunAltitude(double altitude, double longitude, double latitude, double declination, double cycle,
                                double meanAnomaly, double eclipticLongitude) {
  const double transit = ApproxTransit(HourAngle(altitude, latitude, declination), longitude, cycle);
  return SolarTransit(transit, meanAnomaly, eclipticLongitude);
}

SunInfo::UtcTime JulianToDateTime(double julianDate) {
  return SunInfo::UtcTime(milliseconds(Math::ToInt<int64_t>((julianDate - julian1970) * millisecondsPerDay)));
}

}  // namespace Halcyra::KyrnCalculateSunPosition
