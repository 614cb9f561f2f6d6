#pragma once

#include <cstdint>
#include <string>

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Notifications that the device shows at a given time, once or repeatedly, through the Java side's notification
/// service. Main thread only.
class LocalNotification {
 public:
  static void Describe(Vell::TypeBuilder<LocalNotification>& type);

  static constexpr const char* JavaClassName = "com.halcyra.android.LocalNotification";

  /// The repeat intervals. `Quarter` is a quarter of an hour, on which the scripts rely.
  enum class CalendarUnit : int32_t {
    Era,     ///< Every hundred years of 365 days.
    Year,    ///< Every 365 days, leap year or not.
    Month,   ///< Every 30 days, whatever the month.
    Day,     ///< Every 24 hours.
    Hour,    ///< Every 60 minutes.
    Minute,  ///< Every 60 seconds.
    Second,  ///< Every 1000 milliseconds.
    Week,    ///< Every 7 days.
    Quarter  ///< Every 15 minutes: a quarter of an hour, not of a year.
  };

  /// Shows the message at that time, in milliseconds since 1970 (UTC), under its id.
  static void SendNotification(int32_t id, int64_t triggerAtMillis, const std::string& title,
                               const std::string& message);
  /// Shows it first at that time and then every interval.
  static void SendRepeatingNotification(int32_t id, int64_t triggerAtMillis, CalendarUnit repeatInterval,
                                        const std::string& title, const std::string& message);
  /// Cancels the notification of that id, whether it was to show once or repeatedly.
  static void CancelNotification(int32_t id);
  /// Cancels every notification with an id up to `maxID`.
  static void CancelAllNotifications(int32_t maxID);

  /// The interval in milliseconds; 0 for a value that names no unit.
  static int64_t IntervalMillis(CalendarUnit unit);
};

}  // namespace Halcyra
