#pragma once

#include <chrono>

#include "engine/base/Vector3.h"

namespace Halcyra {

/// A moment and a place on Earth, and where the sun stands then and there.
struct SunInfo {
  using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

  UtcTime DateTime;
  double Latitude = 0;  ///< In degrees, as the next two are.
  double Longitude = 0;
  double AxisTilt = 0;

  Vell::Vector3 UnitVectorUp;  ///< Towards the sun: +z is south and +x west.
  Vell::Vector3 UnitVectorDown;

  /// Times of day in UTC; zero on a day when the sun does not cross that height.
  std::chrono::milliseconds Dawn{};
  std::chrono::milliseconds SunRise{};
  std::chrono::milliseconds SunSet{};
  std::chrono::milliseconds Dusk{};

  double JulianDays = 0;   ///< Since noon of 1 January 2000.
  double Declination = 0;  ///< In radians, as all below are.
  double RightAscension = 0;
  double Azimuth = 0;
  double Altitude = 0;
  double SolarMeanAnomaly = 0;
  double EclipticLongitude = 0;
  double SiderealTime = 0;  ///< The sun's local hour angle, not reduced to one turn.
};

/// The sun's place in the sky. Angles are in radians, longitudes count westwards, and days from noon of 1 January 2000.
namespace KyrnCalculateSunPosition {

/// Fills in all that follows from the moment and the place, with the directions turned about the up axis.
void CalculateSunPosition(SunInfo& info, float rotateYDegrees);

double SolarMeanAnomaly(double days);
double EclipticLongitude(double meanAnomaly);
double Declination(double tilt, double eclipticLongitude, double eclipticLatitude);
double RightAscension(double tilt, double eclipticLongitude, double eclipticLatitude);
double SiderealTime(double days, double longitude);
double Azimuth(double hourAngle, double latitude, double declination);
double Altitude(double hourAngle, double latitude, double declination);
Vell::Vector3 ConvertAzimuthAtltitudeToUnitVector(double azimuth, double altitude);

/// The number of the nearest solar noon; halves go to the even one.
double JulianCycle(double days, double longitude);
double ApproxTransit(double hourAngle, double longitude, double cycle);
/// The Julian date of such a transit.
double SolarTransit(double approxTransit, double meanAnomaly, double eclipticLongitude);
/// The hour angle at which the sun sinks to an altitude; NaN when it never does.
double HourAngle(double altitude, double latitude, double declination);
double JulianDateForSunAltitude(double altitude, double longitude, double latitude, double declination, double cycle,
                                double meanAnomaly, double eclipticLongitude);
/// NaN gives the midnight that begins 1970.
SunInfo::UtcTime JulianToDateTime(double julianDate);

}  // namespace KyrnCalculateSunPosition
}  // namespace Halcyra
