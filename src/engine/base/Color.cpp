/*
 * Converts colours between linear and gamma values, to and from hue, saturation and value, and to
 * and from text. `Parse` takes a name or hex digits after a `#`; `ToHex` writes the digits without
 * it, so its text needs a `#` in front before `Parse` can read it.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Strings.h"

namespace Vell {
namespace {

// `green` is the half-bright one here; full green is `lime`.
constexpr std::pair<std::string_view, Color32> NamedColors[] = {
    {"aqua", {0, 255, 255}},    {"black", {0, 0, 0}},       {"blue", {0, 0, 255}},          {"brown", {165, 42, 42}},
    {"cyan", {0, 255, 255}},    {"darkblue", {0, 0, 139}},  {"fuchsia", {255, 0, 255}},     {"gray", {128, 128, 128}},
    {"green", {0, 128, 0}},     {"grey", {128, 128, 128}},  {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},
    {"magenta", {255, 0, 255}}, {"maroon", {128, 0, 0}},    {"navy", {0, 0, 128}},          {"olive", {128, 128, 0}},
    {"orange", {255, 165, 0}},  {"purple", {128, 0, 128}},  {"red", {255, 0, 0}},           {"silver", {192, 192, 192}},
    {"teal", {0, 128, 128}},    {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}}};

std::optional<Color> ParseHexDigits(std::string_view digits) {
  std::string full;
  // Short forms double each digit: `F80` becomes `FF8800`, then `FF8800FF` with full alpha, and
  // `F808` becomes `FF880088`. Digits that do not come to four bytes give nothing.
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "FF";
  const std::optional<std::string> bytes = FromHex(full);
  if (!bytes || bytes->size() != 4) return std::nullopt;
  const auto channel = [&](size_t index) { return static_cast<uint8_t>((*bytes)[index]); };
  return Color(Color32(channel(0), channel(1), channel(2), channel(3)));
}

}  // namespace

float Color::MaxComponent() const { return std::max({r, g, b}); }

Color Color::Linear() const { return {Math::GammaToLinear(r), Math::GammaToLinear(g), Math::GammaToLinear(b), a}; }

Color Color::Gamma() const { return {Math::LinearToGamma(r), Math::LinearToGamma(g), Math::LinearToGamma(b), a}; }

Vector3 Color::ToHsv() const {
  const float value = MaxComponent();
  const float chroma = value - std::min({r, g, b});
  // Greys have no hue, and black no saturation either; both divisions below would be by 0.
  if (chroma == 0 || value == 0) return {0, 0, value};
  // Counts sixths of the colour circle, with red at 0, green at 2 and blue at 4. For (1, 0, 0.5)
  // it is -0.5, which `Repeat` brings round to a hue of about 0.917.
  const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
  return {Math::Repeat(sector / 6, 1), chroma / value, value};
}

Color Color::FromHsv(float hue, float saturation, float value) {
  // Each channel follows the same curve around the circle, shifted by its offset, and dips where
  // `sector` lies between 0 and 4. A hue of 1/12 at full saturation and value gives sectors 5.5,
  // 3.5 and 1.5, and so the orange (1, 0.5, 0).
  const auto channel = [&](float offset) {
    const float sector = Math::Repeat(offset + hue * 6, 6);
    return value - value * saturation * Math::Clamp01(std::min(sector, 4 - sector));
  };
  return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex(bool withAlpha) const {
  const Color32 bytes = *this;
  // Alpha is written last, so cutting the text to 6 digits drops just that.
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a).substr(0, withAlpha ? 8 : 6);
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
  for (const auto& [name, color] : NamedColors) {
    if (Strings::EqualsIgnoreCase(name, text)) return Color(color);
  }
  return std::nullopt;
}

}  // namespace Vell
