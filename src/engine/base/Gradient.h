#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Vell {

/// A colour at a place from 0 to 1; its alpha is not used.
struct GradientColorKey {
  Color color = Color::White;  ///< The colour at the key; its alpha is ignored, as the alpha keys give opacity.
  float time = 0;              ///< Where the key lies, from 0 at the gradient's start to 1 at its end.

  bool operator==(const GradientColorKey&) const = default;
};

/// An opacity at a place from 0 to 1.
struct GradientAlphaKey {
  float alpha = 1;  ///< The opacity at the key: 0 is transparent, 1 opaque.
  float time = 0;   ///< Where the key lies, from 0 at the gradient's start to 1 at its end.

  bool operator==(const GradientAlphaKey&) const = default;
};

/// How a gradient finds its colour between two keys.
enum class GradientMode {
  Blend,  ///< Mixes the keys on either side.
  Fixed,  ///< Takes the next key.
};

/// A colour and an opacity that change from 0 to 1, each by its own keys. Without keys it is opaque white.
class Gradient {
 public:
  /// A gradient without keys, opaque white throughout.
  Gradient() = default;
  /// An even blend from one colour to another.
  Gradient(Color start, Color end);

  bool operator==(const Gradient&) const = default;

  /// The colour and opacity at a place from 0 to 1. Before the first key it is that key's, after the last the last's.
  Color Evaluate(float time) const;

  /// The keys of the colour, in order of time; setting them sorts them and drops those whose time is not a number.
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
  /// The keys of the opacity, in order of time; setting them sorts them and drops those whose time is not a number.
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
  void SetColorKeys(std::vector<GradientColorKey> keys);
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
  /// Replaces the colour keys and the alpha keys at once.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  /// Whether colours between keys blend or jump; `Blend` at first.
  GradientMode Mode() const { return mode; }
  void SetMode(GradientMode value) { mode = value; }

 private:
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;
};

}  // namespace Vell
