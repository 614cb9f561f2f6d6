#pragma once

#include <span>

#include "engine/base/Color.h"

namespace Halcyra::ColorExtensions {

constexpr Vell::Color SetAlpha(Vell::Color color, float alpha) { return color.WithAlpha(alpha); }

/// Changes the colours in place and returns them.
constexpr std::span<Vell::Color> SetAlpha(std::span<Vell::Color> colors, float alpha) {
  for (Vell::Color& color : colors) color.a = alpha;
  return colors;
}

/// Every channel limited to 0..1; one that is not a number becomes 0.
constexpr Vell::Color Clamp(Vell::Color color) {
  const auto limit = [](float channel) { return channel > 1 ? 1 : channel > 0 ? channel : 0; };
  return {limit(color.r), limit(color.g), limit(color.b), limit(color.a)};
}

constexpr float Luminance(Vell::Color color) { return 0.3F * color.r + 0.59F * color.g + 0.11F * color.b; }

/// Blends red, green and blue, and keeps the first colour's alpha.
constexpr Vell::Color LerpRGB(Vell::Color a, Vell::Color b, float t) {
  return Vell::Color::Lerp(a, b, t).WithAlpha(a.a);
}

}  // namespace Halcyra::ColorExtensions
