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
  enum class CalendarUnit : int32_t { Era, Year, Month, Day, Hour, Minute, Second, Week, Quarter };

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
