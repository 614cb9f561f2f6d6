#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Vector4.h"
#include "engine/object/Layers.h"

namespace Vell {

class Light;
class PropertyBlock;
struct CameraView;

/// The lights of one draw, as places in `VisibleLights`.
struct LightChoice {
  /// The length of the light arrays in Lighting.glsl.
  static constexpr int MaxExtras = 4;

  bool operator==(const LightChoice&) const = default;

  int main = -1;
  int extraCount = 0;
  std::array<int, MaxExtras> extras{};  ///< The strongest first.
};

/// The lights that reach into one camera's view.
class VisibleLights {
 public:
  void Collect(std::span<Light* const> enabled, const CameraView& view);

  /// The brightest directional light of a layer, and the others that matter most to a box.
  LightChoice Choose(int layer, const Bounds& bounds) const;

  /// The brightest directional light alone.
  LightChoice MainOnly() const;

  /// Gives a block the light values of Lighting.glsl. Returns how many extra lights are to be computed per pixel.
  int Write(const LightChoice& choice, PropertyBlock& block) const;

 private:
  struct Source {
    bool directional = false;
    Vector4 place;  ///< The position and 1 / range squared, or the direction towards the light and 0.
    Vector4 color;
    float brightness = 0;
    float rank = 0;  ///< Lower is preferred.
    LayerMask layers;
  };

  std::vector<Source> sources;  ///< The directional ones by brightness, then the others from near to far.
  int pixelExtras = 0;
};

}  // namespace Vell
