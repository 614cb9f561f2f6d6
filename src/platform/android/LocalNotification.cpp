#include "platform/android/LocalNotification.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"
#include "platform/android/BridgeClass.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int64_t Second = 1000;
constexpr int64_t Minute = 60 * Second;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;

/// By unit, in the order of `CalendarUnit`.
constexpr std::array<int64_t, 9> Intervals{100 * 365 * Day, 365 * Day, 30 * Day, Day,        Hour,
                                           Minute,          Second,    7 * Day,  15 * Minute};

}  // namespace

int64_t LocalNotification::IntervalMillis(CalendarUnit unit) {
  const auto index = static_cast<size_t>(static_cast<uint32_t>(unit));
  return index < Intervals.size() ? Intervals[index] : 0;
}

void LocalNotification::SendNotification(int32_t id, int64_t triggerAtMillis, const std::string& title,
                                         const std::string& message) {
  // The service takes the message twice: as the notification's text and as its ticker.
  BridgeClass<LocalNotification>().CallStatic("SetNotification", id, triggerAtMillis, title, message, message);
}

void LocalNotification::SendRepeatingNotification(int32_t id, int64_t triggerAtMillis, CalendarUnit repeatInterval,
                                                  const std::string& title, const std::string& message) {
  BridgeClass<LocalNotification>().CallStatic("SetRepeatingNotification", id, triggerAtMillis,
                                              IntervalMillis(repeatInterval), title, message, message);
}

void LocalNotification::CancelNotification(int32_t id) {
  BridgeClass<LocalNotification>().CallStatic("CancelNotification", id);
}

void LocalNotification::CancelAllNotifications(int32_t maxID) {
  BridgeClass<LocalNotification>().CallStatic("CancelAllNotifications", maxID);
}

void LocalNotification::Describe(TypeBuilder<LocalNotification>& type) {
  using Unit = CalendarUnit;
  RegisterOpenEnum<Unit>({{"Era", Unit::Era},
                          {"Year", Unit::Year},
                          {"Month", Unit::Month},
                          {"Day", Unit::Day},
                          {"Hour", Unit::Hour},
                          {"Minute", Unit::Minute},
                          {"Second", Unit::Second},
                          {"Week", Unit::Week},
                          {"Quarter", Unit::Quarter}});
  TypeBuilder<Unit>().ScriptName("LocalNotification.CalendarUnit");
  type.Static("SendNotification", &SendNotification)
      .Static("SendRepeatingNotification", &SendRepeatingNotification)
      .Static("CancelNotification", &CancelNotification)
      .Static("CancelAllNotifications", &CancelAllNotifications);
}

}  // namespace Halcyra
