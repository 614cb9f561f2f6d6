/*
 * Reads the local date and time, from the system clock or from a clock that a test has set, and
 * formats it by a pattern. `SetNow` stores a moment together with the real time at that instant,
 * and `Now` adds the real time that has passed since. Both ways end in `FromTimePoint`, which
 * splits the moment into calendar fields.
 */
#include "engine/application/DateTime.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/application/Time.h"
#include "engine/base/Singleton.h"

namespace Vell {
namespace {

using Clock = std::chrono::system_clock;

/// A clock that a test has set: the moment, and the real time at which it was set.
struct SetClock : Singleton<SetClock> {
  // Empty until `SetNow` is called; `Now` then uses the system clock.
  std::optional<Clock::time_point> moment;
  double realTimeAtSet = 0;
};

// Whole seconds go through the time zone and the rest becomes milliseconds: 1234 ms after the
// epoch is second 1 and millisecond 234. `tm` counts years from 1900 and months from 0, hence the
// offsets.
DateTime FromTimePoint(Clock::time_point point) {
  const auto sinceEpoch = std::chrono::floor<std::chrono::milliseconds>(point.time_since_epoch());
  const std::time_t seconds = Clock::to_time_t(Clock::time_point(std::chrono::floor<std::chrono::seconds>(sinceEpoch)));
  std::tm local{};
  localtime_r(&seconds, &local);
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .millisecond = static_cast<int>(sinceEpoch.count() % 1000)};
}

struct Field {
  std::string_view letters;
  int (*value)(const DateTime&);
};

// No entry's letters begin another's, so their order does not matter. Case does: "MM" is the month
// and "mm" the minute. On the clock of 12, hour 0 and hour 12 both give 12, and 13 gives 1.
constexpr std::array fields = {
    Field{"yyyy", [](const DateTime& at) { return at.year; }},
    Field{"MM", [](const DateTime& at) { return at.month; }},
    Field{"dd", [](const DateTime& at) { return at.day; }},
    Field{"HH", [](const DateTime& at) { return at.hour; }},
    Field{"hh", [](const DateTime& at) { return at.hour % 12 == 0 ? 12 : at.hour % 12; }},
    Field{"mm", [](const DateTime& at) { return at.minute; }},
    Field{"ss", [](const DateTime& at) { return at.second; }},
    Field{"fff", [](const DateTime& at) { return at.millisecond; }},
};

}  // namespace

DateTime DateTime::Now() {
  const SetClock* set = SetClock::Existing();
  if (!set || !set->moment) return FromTimePoint(Clock::now());
  // A clock set to 10:00:00 reads 10:01:30 after 90 real seconds.
  const auto moved = std::chrono::duration<double>(Time::PreciseRealTime() - set->realTimeAtSet);
  return FromTimePoint(*set->moment + std::chrono::duration_cast<Clock::duration>(moved));
}

void DateTime::SetNow(const DateTime& moment) {
  std::tm local{.tm_sec = moment.second,
                .tm_min = moment.minute,
                .tm_hour = moment.hour,
                .tm_mday = moment.day,
                .tm_mon = moment.month - 1,
                .tm_year = moment.year - 1900,
                .tm_isdst = -1};
  const std::time_t seconds = std::mktime(&local);
  SetClock& set = SetClock::Instance();
  set.moment = Clock::from_time_t(seconds) + std::chrono::milliseconds(moment.millisecond);
  set.realTimeAtSet = Time::PreciseRealTime();
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    bool matched = false;
    for (const Field& field : fields) {
      if (!pattern.starts_with(field.letters)) continue;
      // The number of letters is the least width, so month 3 under "MM" gives "03"; a longer value
      // is not cut.
      text += fmt::format("{:0{}}", field.value(*this), field.letters.size());
      pattern.remove_prefix(field.letters.size());
      matched = true;
      break;
    }
    // A character that starts no field is copied alone, so each turn shortens the pattern and the
    // loop ends.
    if (!matched) {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace Vell
