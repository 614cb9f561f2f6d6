#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. None looks at the locale: case and white space are those of ASCII, and the decimal mark is a point.
namespace Vell::Strings {

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

enum class EmptyParts { Keep, Drop };

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at every one of the given characters.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);
/// The lines without their LF or CR LF; a final line end starts no further line.
std::vector<std::string> Lines(std::string_view text);
std::string Join(std::span<const std::string> parts, std::string_view separator);

/// The trimming functions give a view into their argument.
std::string_view Trim(std::string_view text, std::string_view characters = WhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = WhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = WhiteSpace);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The parsers allow white space around the number and a sign; anything else, or a number too large, gives nothing.
std::optional<int> ParseInt(std::string_view text, int base = 10);
std::optional<int64_t> ParseInt64(std::string_view text, int base = 10);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Reads "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number; "NaN", "Infinity" and "-Infinity" for those.
std::string FromNumber(float value);
std::string FromNumber(double value);

/// Lets an unordered container of strings be searched by a view: `unordered_map<string, T, Hash, std::equal_to<>>`.
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace Vell::Strings
