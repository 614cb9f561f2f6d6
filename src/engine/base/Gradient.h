#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Vell {

/// A colour at a place from 0 to 1; its alpha is not used.
struct GradientColorKey {
  Color color = Color::White;
  float time = 0;

  bool operator==(const GradientColorKey&) const = default;
};

/// An opacity at a place from 0 to 1.
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;

  bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
  Blend,  ///< Mixes the keys on either side.
  Fixed,  ///< Takes the next key.
};

/// A colour and an opacity that change from 0 to 1, each by its own keys. Without keys it is opaque white.
class Gradient {
 public:
  Gradient() = default;
  /// An even blend from one colour to another.
  Gradient(Color start, Color end);

  bool operator==(const Gradient&) const = default;

  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
  void SetColorKeys(std::vector<GradientColorKey> keys);
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  GradientMode Mode() const { return mode; }
  void SetMode(GradientMode value) { mode = value; }

 private:
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;
};

}  // namespace Vell
