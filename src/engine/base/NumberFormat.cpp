/*
 * Turns a number held as decimal digits into text, in a lettered format or after a picture of '0'
 * and '#' places. Parse strips the outer zeros and notes where the point stands; scaling by a
 * power of ten then just moves the point. Scaling must come before rounding, and rounding before
 * the sign and digits are read, since a carry can lengthen the number and a small one can become
 * zero.
 */
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Vell {
namespace {

// Places outside the stored digits read as '0', which supplies the padding on both sides and lets
// callers pass negative indices.
char DigitAt(const DecimalNumber& number, int index) {
  return index >= 0 && index < std::ssize(number.digits) ? number.digits[index] : '0';
}

// Call it after rounding, so that -0.001 to two places gives "0.00" without a minus.
std::string SignOf(const DecimalNumber& number) { return number.negative && !number.IsZero() ? "-" : ""; }

std::string Fixed(DecimalNumber number, int places, bool grouped) {
  number.RoundToDigits(number.point + places);
  std::string whole = number.WholeDigits(1);
  // Going from right to left keeps the remaining positions valid: 1234567 gets a comma at 4, then
  // at 1.
  for (auto place = std::ssize(whole) - 3; grouped && place > 0; place -= 3) whole.insert(place, ",");
  return SignOf(number) + whole + (places > 0 ? "." : "") + number.FractionDigits(places);
}

std::string Scientific(DecimalNumber number, int places, char mark, int exponentDigits) {
  number.RoundToDigits(places + 1);
  // The exponent is read after rounding, which may carry: 9.96 to one place becomes 1.0 with
  // exponent 1. The field width below has one more character for the sign.
  const int exponent = number.IsZero() ? 0 : number.point - 1;
  number.point = 1;
  return fmt::format("{}{}{:+0{}}", Fixed(number, places, false), mark, exponent, exponentDigits + 1);
}

std::string General(DecimalNumber number, int precision, char mark) {
  number.RoundToDigits(precision);
  const auto count = static_cast<int>(number.digits.size());
  // 0.0001 has its point at -3 and is written out; 0.00001 has it at -4 and becomes 1E-05. `count`
  // leaves out trailing zeros, so none are printed after the point.
  if (number.point > precision || number.point < -3) return Scientific(number, count - 1, mark, 2);
  return Fixed(number, std::max(count - number.point, 0), false);
}

/// One section of a picture: its digit places and the literal text between them.
class PictureSection {
 public:
  /// Reads up to the next ';' and takes what it read off `picture`.
  explicit PictureSection(std::string_view& picture) {
    // The open quote mark, or 0 outside quotes. Inside, the other kind of quote, a backslash and
    // ';' are plain text.
    char quote = 0;
    while (!picture.empty()) {
      const char c = Take(picture);
      if (quote != 0 ? c == quote : c == '\'' || c == '"') {
        quote = quote != 0 ? '\0' : c;
      } else if (quote != 0) {
        Literal() += c;
      } else if (c == '\\' && !picture.empty()) {
        Literal() += Take(picture);
      } else if (c == ';') {
        break;
      } else {
        Add(c);
      }
    }
  }

  bool IsEmpty() const { return whole.empty() && fraction.empty() && prefix.empty(); }

  DecimalNumber Rounded(DecimalNumber number) const {
    // "0%" moves the point of 0.25 two places right to give 25; "0,," moves that of 1234567 six
    // left to give 1. Zero must keep its point at 0, or WholeDigits would write extra zeros.
    if (!number.IsZero()) number.point += shift - 3 * pendingCommas;
    number.RoundToDigits(number.point + static_cast<int>(fraction.size()));
    return number;
  }

  /// Writes a rounded number without its sign.
  std::string Write(const DecimalNumber& number) const { return prefix + WriteWhole(number) + WriteFraction(number); }

 private:
  /// A '0' or a '#', and the text that follows it.
  struct Place {
    bool required;
    std::string suffix;
  };

  static char Take(std::string_view& text) {
    const char first = text.front();
    text.remove_prefix(1);
    return first;
  }

  // Text belongs to the last place read, or to the prefix before the first one, so it keeps its
  // position among the digits.
  std::string& Literal() {
    return !fraction.empty() ? fraction.back().suffix : !whole.empty() ? whole.back().suffix : prefix;
  }

  void Add(char c) {
    if (c == '0' || c == '#') {
      // Commas between whole places group the digits; those that end the whole part divide by a thousand each.
      if (!afterPoint && pendingCommas > 0) grouped = true;
      // Commas count as divisors if no whole place follows: in "#,##0," the first groups and the
      // last divides, so 1234567 gives 1,235.
      if (!afterPoint) pendingCommas = 0;
      (afterPoint ? fraction : whole).push_back({c == '0', {}});
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      if (!afterPoint && !whole.empty()) ++pendingCommas;
    } else {
      if (c == '%') shift += 2;
      Literal() += c;
    }
  }

  std::string WriteWhole(const DecimalNumber& number) const {
    if (whole.empty() && !afterPoint) return {};
    // Places from the first '0' to the point must show a digit: 1 for "#,##0", 3 for "0##", and 0
    // when there is no '0'.
    const auto least = static_cast<int>(whole.end() - std::ranges::find(whole, true, &Place::required));
    const std::string digits = number.WholeDigits(least);
    std::string text;
    // `left` counts places from the right. Digits beyond the picture come out ahead of its first
    // place, so 1234 in "0-0" gives 123-4.
    for (size_t left = std::max(digits.size(), whole.size()); left > 0; --left) {
      if (left <= digits.size()) {
        text += digits[digits.size() - left];
        if (grouped && left > 1 && left % 3 == 1) text += ',';
      }
      if (left <= whole.size()) text += whole[whole.size() - left].suffix;
    }
    return text;
  }

  std::string WriteFraction(const DecimalNumber& number) const {
    const std::string digits = number.FractionDigits(static_cast<int>(fraction.size()));
    // Trailing zeros go until a '0' place or another digit stops them: "0.0##" writes 2 as 2.0,
    // and "0.##" writes 3 without a point.
    size_t shown = digits.size();
    while (shown > 0 && digits[shown - 1] == '0' && !fraction[shown - 1].required) --shown;
    std::string text = shown > 0 ? "." : "";
    for (size_t index = 0; index < fraction.size(); ++index) {
      if (index < shown) text += digits[index];
      text += fraction[index].suffix;
    }
    return text;
  }

  std::string prefix;
  std::vector<Place> whole;
  std::vector<Place> fraction;
  bool afterPoint = false;
  bool grouped = false;
  int pendingCommas = 0;
  int shift = 0;  ///< The power of ten that percent signs multiply by.
};

}  // namespace

DecimalNumber DecimalNumber::Parse(std::string_view text) {
  DecimalNumber number;
  number.negative = text.starts_with('-');
  const size_t mark = std::min(text.find('e'), text.size());
  const std::string_view mantissa = Strings::TrimStart(text.substr(0, mark), "-");
  const std::string all = Strings::Replace(mantissa, ".", "");
  const std::string_view significant = Strings::TrimStart(all, "0");
  number.digits = Strings::TrimEnd(significant, "0");
  if (number.IsZero()) return number;
  const int exponent = mark < text.size() ? Strings::ParseInt(text.substr(mark + 1)).value_or(0) : 0;
  // For "0.0025" one digit stands before the point and three leading zeros were cut, so the point
  // is 1 - 3 = -2. Without a point, the whole mantissa counts as standing before it.
  number.point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size())) -
                 static_cast<int>(all.size() - significant.size()) + exponent;
  return number;
}

void DecimalNumber::RoundToDigits(int count) {
  if (count >= std::ssize(digits)) return;
  const bool up = DigitAt(*this, count) >= '5';
  digits.resize(std::max(count, 0));
  // Nines would carry, so they are dropped and the digit before them is raised: 1296 to three
  // digits goes from 129 to 12 to 13. If nothing is left, as with 996 to two digits, a single 1
  // remains and the point moves right. Cutting zeros when rounding down keeps the digits free of
  // trailing ones.
  digits.resize(Strings::TrimEnd(digits, up ? "9" : "0").size());
  if (!up) {
    if (IsZero()) point = 0;
  } else if (digits.empty()) {
    digits = "1";
    ++point;
  } else {
    ++digits.back();
  }
}

std::string DecimalNumber::WholeDigits(int leastCount) const {
  std::string text;
  // Starting below index 0 pads on the left: 5 with a least count of 3 runs from -2 and gives 005.
  for (int index = std::min(0, point - leastCount); index < point; ++index) text += DigitAt(*this, index);
  return text;
}

std::string DecimalNumber::FractionDigits(int count) const {
  std::string text;
  for (int index = point; index < point + count; ++index) text += DigitAt(*this, index);
  return text;
}

std::string FormatStandardNumber(DecimalNumber number, char letter, int precision) {
  const auto precisionOr = [&](int usual) { return precision < 0 ? usual : precision; };
  const bool upper = letter < 'a';
  switch (upper ? letter : letter - 'a' + 'A') {
    case 'E':
      return Scientific(number, precisionOr(6), letter, 3);
    case 'F':
      return Fixed(number, precisionOr(2), false);
    case 'G':
      // Zero counts as no precision here, so General gets at least 1.
      return General(number, precision > 0 ? precision : 20, upper ? 'E' : 'e');
    case 'N':
      return Fixed(number, precisionOr(2), true);
    case 'P':
      if (!number.IsZero()) number.point += 2;
      return Fixed(number, precisionOr(2), true) + " %";
    default:
      throw Error("'{}' is not a format for this number", letter);
  }
}

std::string FormatNumberPicture(const DecimalNumber& number, std::string_view picture) {
  // Each section takes its part off `picture`, so these three must stay in this order. Sections
  // that are absent come out empty.
  const PictureSection positive(picture);
  const PictureSection negative(picture);
  const PictureSection zero(picture);
  const bool ownsSign = number.negative && !negative.IsEmpty();
  const PictureSection& section = ownsSign ? negative : positive;
  const DecimalNumber rounded = section.Rounded(number);
  // The zero section is chosen by the rounded value, so -0.3 in "0;(0);none" gives "none".
  if (rounded.IsZero()) return (zero.IsEmpty() ? positive : zero).Write(rounded);
  // A negative section supplies its own marks: -12 gives (12) in "0;(0)" but -12 in "0".
  return (ownsSign ? "" : SignOf(rounded)) + section.Write(rounded);
}

}  // namespace Vell
