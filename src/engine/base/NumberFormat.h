#pragma once

#include <string>
#include <string_view>

namespace Vell {

/// A finite number as decimal digits, so that it rounds as it reads: 2.675 to two places is 2.68.
struct DecimalNumber {
  /// Reads a number as fmt prints it, such as "-12.5" or "1e+20".
  static DecimalNumber Parse(std::string_view text);

  bool IsZero() const { return digits.empty(); }
  /// Keeps so many leading digits; a half rounds away from zero.
  void RoundToDigits(int count);
  /// The digits before the point, padded with zeros to a least count.
  std::string WholeDigits(int leastCount) const;
  /// Exactly so many digits after the point.
  std::string FractionDigits(int count) const;

  bool negative = false;
  std::string digits;  ///< Without leading or trailing zeros.
  int point = 0;       ///< How many digits stand before the decimal point; may be negative or beyond the last.
};

/// Writes a number in one of the lettered formats E, F, G, N and P; `precision` is negative when none is given.
std::string FormatStandardNumber(DecimalNumber number, char letter, int precision);
/// Writes a number after a picture such as "#,##0.00".
std::string FormatNumberPicture(const DecimalNumber& number, std::string_view picture);

}  // namespace Vell
