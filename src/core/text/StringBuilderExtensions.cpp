/*
 * Appends integers and floats to a string, with most digits written by the unsigned overload. The
 * signed overload adds the sign and passes on the magnitude. The float overload settles NaN, sign
 * and infinity first, then picks a route by size and places: the quick one writes whole part and
 * fraction as two unsigned numbers, the exact one formats into a stack buffer.
 */
#include "core/text/StringBuilderExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace Halcyra::StringBuilderExtensions {
namespace {

constexpr std::string_view Digits = "0123456789ABCDEF";

// Within these, both halves of a number fit 32 bits.
constexpr float quickMagnitude = 2147483648.0F;
constexpr uint32_t quickPlaces = 9;

// The most digits that a float has before and after the point.
constexpr uint32_t mostWholeDigits = 39;
constexpr uint32_t mostPlaces = 149;

void ConcatExact(std::string& builder, float magnitude, uint32_t places, uint32_t padAmount, char padChar) {
  char buffer[mostWholeDigits + 1 + mostPlaces];
  const uint32_t significant = std::min(places, mostPlaces);
  char* end = std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed, significant).ptr;
  // Without places there is no point to find; std::find then gives the end, and all digits count
  // as whole ones.
  const size_t wholeDigits = std::find(buffer, end, '.') - buffer;
  if (padAmount > wholeDigits) builder.append(padAmount - wholeDigits, padChar);
  builder.append(buffer, end - buffer).append(places - significant, '0');
}

void ConcatQuick(std::string& builder, float magnitude, uint32_t places, uint32_t padAmount, char padChar) {
  auto whole = Vell::Math::ToInt<uint32_t>(magnitude);
  float scaled = magnitude - std::trunc(magnitude);
  uint32_t unit = 1;
  for (uint32_t place = 0; place < places; ++place) {
    scaled *= 10;
    unit *= 10;
  }
  auto fraction = Vell::Math::ToInt<uint32_t>(std::round(scaled));
  // 1.999 to 2 places scales to 99.9 and rounds to 100, which reaches the unit of 100, so the
  // whole part becomes 2 and the text 2.00.
  if (fraction >= unit) {
    ++whole;
    fraction = 0;
  }
  Concat(builder, whole, padAmount, padChar);
  if (places > 0) Concat(builder += '.', fraction, places, '0');
}

}  // namespace

std::string& Concat(std::string& builder, uint32_t value, uint32_t padAmount, char padChar, uint32_t base) {
  if (!Vell::Log::Assert(base >= 2 && base <= Digits.size(), "The base must lie in 2 to 16.")) base = 10;

  uint32_t length = 1;
  for (uint32_t rest = value / base; rest > 0; rest /= base) ++length;
  // Fills the field first and then overwrites it from the back: 255 in base 16 with a padAmount of
  // 4 goes from 0000 to 00FF.
  builder.append(std::max(padAmount, length), padChar);
  for (auto place = builder.rbegin(); length > 0; --length, value /= base) *place++ = Digits[value % base];
  return builder;
}

std::string& Concat(std::string& builder, int32_t value, uint32_t padAmount, char padChar, uint32_t base) {
  const auto bits = static_cast<uint32_t>(value);
  if (value < 0) builder += '-';
  // Negating the unsigned bits also works for -2147483648, whose magnitude no int32_t can hold.
  return Concat(builder, value < 0 ? 0 - bits : bits, padAmount, padChar, base);
}

std::string& Concat(std::string& builder, float value, uint32_t decimalPlaces, uint32_t padAmount, char padChar) {
  if (std::isnan(value)) return builder += "NaN";

  // Without places, what rounds to 0 has no sign.
  if (decimalPlaces == 0) value = std::round(value);
  if (value < 0) builder += '-';
  const float magnitude = std::abs(value);

  if (std::isinf(value)) {
    builder += "Infinity";
  } else if (magnitude < quickMagnitude && decimalPlaces <= quickPlaces) {
    ConcatQuick(builder, magnitude, decimalPlaces, padAmount, padChar);
  } else {
    ConcatExact(builder, magnitude, decimalPlaces, padAmount, padChar);
  }
  return builder;
}

}  // namespace Halcyra::StringBuilderExtensions
