/*
 * Turns printed values back into vectors, rects, bounds, quaternions and curves, writes curves as
 * text, and escapes strings. Vectors go through Scan, which walks along fixed separators, while
 * Rect and Bounds go through Match, which uses a pattern; both hand back a success flag and the
 * numbers, which TryParse copies into the value. Except for Quaternion, Parse calls TryParse and
 * turns a false into an Error. ToData, ParseKey and TryParseFromData share one layout of curve
 * data and must change together.
 */
#include "core/text/TextForms.h"

#include <re2/re2.h>

#include <array>
#include <span>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Reads a text that is the given literals with one number between each two. Gives zeros when it is not.
template <size_t Literals>
std::pair<bool, std::array<float, Literals - 1>> Scan(std::string_view text,
                                                      const std::string_view (&literals)[Literals]) {
  if (!text.starts_with(literals[0])) return {};
  text.remove_prefix(literals[0].size());

  std::array<float, Literals - 1> numbers;
  for (size_t index = 1; index < Literals; ++index) {
    // For "(1, 2)" the pieces are "1" and then " 2" with its blank, as the separator is the bare
    // comma. When the literal is missing, substr takes the whole rest, and the test below returns
    // before npos could be used to cut the text.
    const size_t end = text.find(literals[index]);
    const auto number = Strings::ParseFloat(text.substr(0, end));
    if (end == std::string_view::npos || !number) return {};
    numbers[index - 1] = *number;
    text.remove_prefix(end + literals[index].size());
  }
  // Anything after the last literal fails the whole reading, so "(1, 2)x" gives false and zeros.
  if (!text.empty()) return {};
  return {true, numbers};
}

/// Reads the numbers that the pattern's groups capture. Gives zeros unless the whole text matches and each reads.
template <size_t Groups>
std::pair<bool, std::array<float, Groups>> Match(std::string_view text, const RE2& pattern) {
  // RE2 writes through a chain, from pointers to arguments to parts, so all three arrays must live
  // through the call. Capturing strings first leaves the number rules to ParseFloat, as in Scan.
  std::array<std::string, Groups> parts;
  std::array<RE2::Arg, Groups> arguments;
  std::array<const RE2::Arg*, Groups> pointers{};
  for (size_t index = 0; index < Groups; ++index) {
    arguments[index] = RE2::Arg(&parts[index]);
    pointers[index] = &arguments[index];
  }
  if (!RE2::FullMatchN(text, pattern, pointers.data(), Groups)) return {};
  std::array<float, Groups> numbers{};
  for (size_t index = 0; index < Groups; ++index) {
    const auto number = Strings::ParseFloat(parts[index]);
    if (!number) return {};
    numbers[index] = *number;
  }
  return {true, numbers};
}

template <class T>
T Require(bool (*tryParse)(std::string_view, T&), std::string_view text, std::string_view typeName) {
  T value;
  if (!tryParse(text, value)) throw Error("The string {0} can not convert to {1}.", text, typeName);
  return value;
}

constexpr size_t curveHeaderItems = 3;
constexpr size_t itemsPerKey = 5;

// Takes the items in the order in which ToData writes them. The caller must pass at least
// itemsPerKey of them, as the size is not tested here.
std::optional<Keyframe> ParseKey(std::span<const std::string> items) {
  const auto time = Strings::ParseFloat(items[0]);
  const auto value = Strings::ParseFloat(items[1]);
  const auto inTangent = Strings::ParseFloat(items[2]);
  const auto outTangent = Strings::ParseFloat(items[3]);
  const auto tangentMode = Strings::ParseInt(items[4]);
  if (!time || !value || !inTangent || !outTangent || !tangentMode) return std::nullopt;
  return Keyframe{*time, *value, *inTangent, *outTangent, *tangentMode};
}

}  // namespace

bool Vector2Extensions::TryParse(std::string_view text, Vector2& value) {
  const auto [matches, parts] = Scan(text, {"(", ",", ")"});
  value = {parts[0], parts[1]};
  return matches;
}

bool Vector3Extensions::TryParse(std::string_view text, Vector3& value) {
  const auto [matches, parts] = Scan(text, {"(", ",", ",", ")"});
  value = {parts[0], parts[1], parts[2]};
  return matches;
}

bool Vector4Extensions::TryParse(std::string_view text, Vector4& value) {
  const auto [matches, parts] = Scan(text, {"(", ",", ",", ",", ")"});
  value = {parts[0], parts[1], parts[2], parts[3]};
  return matches;
}

bool RectExtensions::TryParse(std::string_view text, Rect& value) {
  static const RE2 pattern(R"(^\(x:(.*), y:(.*), width:(.*), height:(.*)\)$)");
  const auto [matches, parts] = Match<4>(text, pattern);
  value = {parts[0], parts[1], parts[2], parts[3]};
  return matches;
}

bool BoundsExtensions::TryParse(std::string_view text, Bounds& value) {
  static const RE2 pattern(R"(^Center: \((.*), (.*), (.*)\), Extents: \((.*), (.*), (.*)\)$)");
  const auto [matches, parts] = Match<6>(text, pattern);
  value.center = {parts[0], parts[1], parts[2]};
  value.extents = {parts[3], parts[4], parts[5]};
  return matches;
}

Vector2 Vector2Extensions::Parse(std::string_view text) { return Require(&TryParse, text, "Vector2"); }

Vector3 Vector3Extensions::Parse(std::string_view text) { return Require(&TryParse, text, "Vector3"); }

Vector4 Vector4Extensions::Parse(std::string_view text) { return Require(&TryParse, text, "Vector4"); }

Rect RectExtensions::Parse(std::string_view text) {
  Rect value;
  if (!TryParse(text, value)) throw Error("The string {} can not convert to Rect.", text);
  return value;
}

Bounds BoundsExtensions::Parse(std::string_view text) { return Require(&TryParse, text, "Bounds"); }

Quaternion QuaternionExtensions::Parse(std::string_view text) {
  // Drops the first and last characters, whatever they are. The size is tested first because
  // substr(1) throws std::out_of_range on an empty text, and size - 2 would wrap around below 2.
  const auto parts = Strings::Split(text.size() < 2 ? "" : text.substr(1, text.size() - 2), ',');
  const auto part = [&](size_t index) {
    // A missing part is treated like an unreadable one, so a text with only three numbers throws.
    const auto number = index < parts.size() ? Strings::ParseFloat(parts[index]) : std::nullopt;
    if (!number) throw Error("The string {0} can not convert to Quaternion.", text);
    return *number;
  };
  return {part(0), part(1), part(2), part(3)};
}

std::string AnimationCurveExtensions::ToData(const AnimationCurve& curve) {
  std::string data = fmt::format("{},{},{}", static_cast<int>(curve.preWrapMode), static_cast<int>(curve.postWrapMode),
                                 curve.Length());
  for (const Keyframe& key : curve.Keys()) {
    for (const float number : {key.time, key.value, key.inTangent, key.outTangent}) {
      data += "," + Strings::FromNumber(number);
    }
    data += fmt::format(",{}", key.tangentMode);
  }
  return data;
}

std::optional<AnimationCurve> AnimationCurveExtensions::TryParseFromData(std::string_view text) {
  const auto items = Strings::Split(text, ',');
  if (items.size() < curveHeaderItems) return std::nullopt;
  const auto preWrapMode = Strings::ParseInt(items[0]);
  const auto postWrapMode = Strings::ParseInt(items[1]);
  const auto count = Strings::ParseInt(items[2]);
  // A negative count is refused before it meets the unsigned item count below, where it would turn
  // into a huge number.
  if (!preWrapMode || !postWrapMode || !count || *count < 0) return std::nullopt;
  // Two keys need 3 + 5 * 2 = 13 items. The exact match lets the loop below cut full groups of
  // five, and a count of 0 gives a curve without keys.
  if (items.size() != curveHeaderItems + itemsPerKey * *count) return std::nullopt;

  std::vector<Keyframe> keys;
  for (size_t first = curveHeaderItems; first < items.size(); first += itemsPerKey) {
    const auto key = ParseKey(std::span(items).subspan(first, itemsPerKey));
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  AnimationCurve curve(std::move(keys));
  curve.preWrapMode = static_cast<CurveWrap>(*preWrapMode);
  curve.postWrapMode = static_cast<CurveWrap>(*postWrapMode);
  return curve;
}

std::string StringExtensions::ToLiteral(std::string_view text) {
  using namespace std::string_view_literals;
  // The two strings run in parallel: a line feed stands at index 4 here and gives the n at index 4
  // of letters, so an addition must go into both at the same place. The sv suffix keeps the
  // leading zero character, at which a plain C string would end.
  constexpr auto escaped = "\0\a\b\t\n\v\f\r'\\\""sv;
  constexpr auto letters = "0abtnvfr'\\\""sv;

  std::string literal;
  for (const char character : text) {
    const size_t index = escaped.find(character);
    if (index != std::string_view::npos) literal += '\\';
    literal += index == std::string_view::npos ? character : letters[index];
  }
  return literal;
}

}  // namespace Halcyra
