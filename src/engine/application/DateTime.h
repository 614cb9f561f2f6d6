#pragma once

#include <string>
#include <string_view>

namespace Vell {

/// A moment of the local calendar, to the millisecond.
struct DateTime {
  /// The local date and time. Once a test has set the clock, it reads that moment moved on by the real time since.
  static DateTime Now();
  /// Sets the local clock to a moment; it then moves only as real time does.
  static void SetNow(const DateTime& moment);

  /// The moment in a pattern of fields, each zero-padded: "yyyy" year, "MM" month, "dd" day, "HH" hour of 24,
  /// "hh" hour of 12 (01 to 12), "mm" minutes, "ss" seconds, "fff" milliseconds. Other characters stand as written.
  std::string ToString(std::string_view pattern) const;

  friend bool operator==(const DateTime&, const DateTime&) = default;

  int year = 1970;
  int month = 1;  ///< 1 to 12.
  int day = 1;    ///< 1 to 31.
  int hour = 0;   ///< 0 to 23.
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

}  // namespace Vell
