#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Vector4.h"

namespace Vell {

/// A colour with channels that run from 0 to 1, and beyond for bright light. It starts as transparent black.
struct Color {
  float r = 0;  ///< Red.
  float g = 0;  ///< Green.
  float b = 0;  ///< Blue.
  float a = 0;  ///< Alpha: 0 is transparent, 1 opaque.

  static const Color Clear, Black, White, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

  constexpr Color() = default;
  /// A colour of those channels, opaque unless an alpha is given.
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(Vector4 channels) : r(channels.x), g(channels.y), b(channels.z), a(channels.w) {}
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

  constexpr float& operator[](int channel) { return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a; }
  constexpr float operator[](int channel) const { return ToVector4()[channel]; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
  friend constexpr Color operator*(float factor, Color color) { return color * factor; }
  constexpr Color& operator+=(Color other) { return *this = *this + other; }
  constexpr Color& operator-=(Color other) { return *this = *this - other; }
  constexpr Color& operator*=(Color other) { return *this = *this * other; }
  constexpr Color& operator*=(float factor) { return *this = *this * factor; }

  /// The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// The brightness that the eye sees.
  constexpr float Grayscale() const { return 0.299F * r + 0.587F * g + 0.114F * b; }
  float MaxComponent() const;
  /// This sRGB colour in linear light.
  Color Linear() const;
  /// This linear colour in sRGB.
  Color Gamma() const;
  /// Hue, saturation and value, each from 0 to 1.
  Vector3 ToHsv() const;
  /// "RRGGBB", or "RRGGBBAA".
  std::string ToHex(bool withAlpha = true) const;

  /// The opaque colour of a hue, saturation and value, each from 0 to 1.
  static Color FromHsv(float hue, float saturation, float value);
  /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red".
  static std::optional<Color> Parse(std::string_view text);
  /// The colour a share `t` of the way from `from` to `to`, each channel on its own; `t` beyond 0..1 goes further.
  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
  /// The colour a share `t` of the way from `from` to `to`: `from` at 0, `to` at 1, with `t` held between them.
  static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  /// Whether two colours differ by less than a negligible amount, all four channels taken together.
  static bool Approximately(Color a, Color b) { return Vector4::Approximately(a.ToVector4(), b.ToVector4()); }
};

inline constexpr Color Color::Clear{0, 0, 0, 0};       ///< Transparent black: (0, 0, 0, 0).
inline constexpr Color Color::Black{0, 0, 0};          ///< Opaque black: (0, 0, 0, 1).
inline constexpr Color Color::White{1, 1, 1};          ///< Opaque white: (1, 1, 1, 1).
inline constexpr Color Color::Gray{0.5F, 0.5F, 0.5F};  ///< Half grey: (0.5, 0.5, 0.5, 1).
inline constexpr Color Color::Red{1, 0, 0};            ///< Opaque red: (1, 0, 0, 1).
inline constexpr Color Color::Green{0, 1, 0};          ///< Opaque green: (0, 1, 0, 1).
inline constexpr Color Color::Blue{0, 0, 1};           ///< Opaque blue: (0, 0, 1, 1).
inline constexpr Color Color::Yellow{1, 1, 0};         ///< Opaque yellow: (1, 1, 0, 1).
inline constexpr Color Color::Cyan{0, 1, 1};           ///< Opaque cyan: (0, 1, 1, 1).
inline constexpr Color Color::Magenta{1, 0, 1};        ///< Opaque magenta: (1, 0, 1, 1).

/// A colour of one byte a channel, as pixels and vertices store it. It converts to and from `Color` by itself.
struct Color32 {
  uint8_t r = 0;  ///< Red, from 0 to 255.
  uint8_t g = 0;  ///< Green, from 0 to 255.
  uint8_t b = 0;  ///< Blue, from 0 to 255.
  uint8_t a = 0;  ///< Alpha, from 0 (transparent) to 255 (opaque).

  constexpr Color32() = default;
  /// A colour of those bytes, opaque unless an alpha is given.
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}
  constexpr operator Color() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }

  constexpr bool operator==(const Color32&) const = default;

  /// The byte nearest to a channel of 0..1.
  static constexpr uint8_t ToByte(float channel) { return Math::ToInt<uint8_t>(channel * 255 + 0.5F); }
  /// Each channel held to 0..1, times 255, and rounded with halves to the even byte: how mesh effects colour vertices.
  static Color32 RoundHalfEven(const Color& color) {
    const auto byte = [](float channel) {
      return Math::ToInt<uint8_t>(Math::RoundHalfEven(Math::Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  /// The colour a share `t` of the way from one to the other, with `t` held to 0..1.
  static constexpr Color32 Lerp(Color32 from, Color32 to, float t) { return Color::Lerp(from, to, t); }
};

}  // namespace Vell
