/*
 * Splits, joins, trims, compares and converts text. The splitting functions share `SplitAt` and
 * differ only in how they find a separator; `Lines` and `Replace` build on `Split`. The number
 * parsers share `Parse`, which trims first and demands that the whole remainder be read, and the
 * printers share `Print`. Trimming returns views into the caller's text, while splitting and case
 * changes return copies.
 */
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vell::Strings {
namespace {

constexpr size_t None = std::string_view::npos;

// Bytes outside the ASCII letters pass unchanged, so UTF-8 sequences stay whole.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// `find` gives the position of the next separator in the remaining text, or `None`. With `Keep`,
// "a,,b" gives "a", "" and "b", and an empty text gives one empty part; with `Drop` these are "a"
// and "b", and no part at all.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, size_t separatorSize, EmptyParts empty, Find find) {
  std::vector<std::string> parts;
  while (true) {
    const size_t end = find(text);
    const std::string_view part = text.substr(0, end);
    if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
    // Tested after the part is added, so the text behind the last separator is not lost.
    if (end == None) return parts;
    text.remove_prefix(end + separatorSize);
  }
}

template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus, so the plus is removed here. "+-5" keeps its plus and
  // therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  // The second test refuses trailing text: "12px" reads 12 but stops before the end.
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class Number>
std::string Print(Number value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also prints as "0". The upper case is for the exponent, as in "1E+20".
  return value == 0 ? "0" : ToUpper(fmt::format("{}", value));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
  // An empty separator counts as never found, which leaves the text in one piece; a match of size
  // 0 would never advance the loop.
  return SplitAt(text, separator.size(), empty,
                 [&](std::string_view rest) { return separator.empty() ? None : rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
  // A match is one character long, however many separators are given.
  return SplitAt(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  // `Split` keeps empty parts here, so there is a last one to look at. "a\r\nb\n" splits into
  // "a\r", "b" and ""; the last is dropped and the CR removed below. An empty text gives no lines.
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
  return fmt::format("{}", fmt::join(parts, separator));
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // When nothing but trimmed characters is found, the minimum turns `npos` into the size, since
  // `substr` throws for a start past the end.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  const size_t last = text.find_last_not_of(characters);
  return text.substr(0, last == None ? 0 : last + 1);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != None; }

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Relies on empty parts being kept: "a-b-" splits into "a", "b" and "", so the final "-" is
  // replaced too. Inserted text is not searched again.
  return Join(Split(text, from), to);
}

// The base is taken as given and no prefix is read: in base 16 "ff" gives 255, but "0xff" gives
// nothing.
std::optional<int> ParseInt(std::string_view text, int base) { return Parse<int>(text, base); }

std::optional<int64_t> ParseInt64(std::string_view text, int base) { return Parse<int64_t>(text, base); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string FromNumber(float value) { return Print(value); }

std::string FromNumber(double value) { return Print(value); }

}  // namespace Vell::Strings
