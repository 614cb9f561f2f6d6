/*
 * Formats values whose pattern or number format is known only at run time. FormatList copies the
 * plain text and hands each braced item to FormatItem, which parses index, width and format, lets
 * FormatArgument::ToString make the text and pads it. Numbers are first printed in decimal, then
 * reshaped by FormatStandardNumber for a letter format or FormatNumberPicture for a picture; hex,
 * D integers and shortest reals skip that second step.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Error.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf.h"

namespace Vell {
namespace {

constexpr int WidestField = 1000000;

/// A format that is one letter and at most two digits.
struct LetterFormat {
  bool Is(std::string_view letters) const { return letters.find(letter) != std::string_view::npos; }

  char letter;
  int precision;  ///< Negative when none is given.
};

// Nothing means that the format is a picture. "N2" gives N and 2, "X" gives X and -1, "0.00" gives
// nothing.
std::optional<LetterFormat> ParseLetterFormat(std::string_view format) {
  if (format.empty()) return LetterFormat{'G', -1};
  const char first = Strings::ToLower(format).front();
  const std::string_view rest = format.substr(1);
  if (first < 'a' || first > 'z' || rest.size() > 2 || !Strings::Trim(rest, "0123456789").empty()) return std::nullopt;
  return LetterFormat{format.front(), Strings::ParseInt(rest).value_or(-1)};
}

std::string FormatDigits(std::string_view printed, std::string_view format) {
  const DecimalNumber number = DecimalNumber::Parse(printed);
  const std::optional<LetterFormat> standard = ParseLetterFormat(format);
  return standard ? FormatStandardNumber(number, standard->letter, standard->precision)
                  : FormatNumberPicture(number, format);
}

template <class Real>
std::string FormatReal(Real number, std::string_view format) {
  const std::optional<LetterFormat> standard = ParseLetterFormat(format);
  const bool shortest = standard && (standard->Is("Rr") || (standard->Is("Gg") && standard->precision <= 0));
  if (shortest || !std::isfinite(number)) return Strings::FromNumber(number);
  // Printing in Real's own type gives its shortest digits: a float 0.1 becomes "0.1", where
  // widening to double would bring 0.10000000149011612.
  return FormatDigits(fmt::format("{}", number), format);
}

/// The text of one item, given without its braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
  const size_t colon = std::min(item.find(':'), item.size());
  // A comma after the colon belongs to the format: "0:#,##0" has no width. "0,-8:F2" has index 0,
  // width -8 and format F2.
  const size_t comma = std::min(item.find(','), colon);
  const std::optional<int> index = Strings::ParseInt(item.substr(0, comma));
  const std::optional<int> width = comma < colon ? Strings::ParseInt(item.substr(comma + 1, colon - comma - 1)) : 0;
  if (!index || *index < 0 || !width || *width > WidestField || *width < -WidestField) {
    throw Error("The format item {{{}}} is malformed", item);
  }
  if (*index >= std::ssize(arguments)) throw Error("The format item {{{}}} has no argument", item);

  const std::string text = arguments[*index].ToString(item.substr(std::min(colon + 1, item.size())));
  // Text wider than the field is kept whole, as the padding stops at 0.
  const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf::Length16(text)), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view format) const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* single = std::get_if<float>(&value)) return FormatReal(*single, format);
  if (const auto* real = std::get_if<double>(&value)) return FormatReal(*real, format);

  const auto [bits, isSigned, size] = std::get<Integer>(value);
  const bool negative = isSigned && static_cast<int64_t>(bits) < 0;
  // Unsigned subtraction also holds for the lowest int64_t, whose magnitude does not fit a signed
  // one.
  const uint64_t magnitude = negative ? 0 - bits : bits;
  const std::optional<LetterFormat> standard = ParseLetterFormat(format);
  const int digits = standard ? std::max(standard->precision, 1) : 1;
  if (standard && standard->Is("Xx")) {
    // The mask keeps the bits of the argument's own type, since negative values were sign-extended
    // to 64: an int8_t -1 shifts by 56 and prints "ff", not sixteen digits.
    const std::string hex = fmt::format("{:0{}x}", bits & ~uint64_t{0} >> (64 - 8 * size), digits);
    return standard->letter == 'X' ? Strings::ToUpper(hex) : hex;
  }
  const std::string decimal = fmt::format("{}{:0{}}", negative ? "-" : "", magnitude, digits);
  return standard && standard->Is("Dd") ? decimal : FormatDigits(decimal, format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t position = 0; position < pattern.size(); ++position) {
    const char c = pattern[position];
    if (c != '{' && c != '}') {
      text += c;
    } else if (position + 1 < pattern.size() && pattern[position + 1] == c) {
      text += pattern[++position];
    } else {
      // The first closing brace ends the item, so a format inside cannot hold one. "{0}}}" is item
      // 0 and then a brace.
      const size_t end = pattern.find('}', position);
      if (c == '}' || end == std::string_view::npos) throw Error("The format \"{}\" has an unmatched brace", pattern);
      text += FormatItem(pattern.substr(position + 1, end - position - 1), arguments);
      position = end;
    }
  }
  return text;
}

}  // namespace Vell
