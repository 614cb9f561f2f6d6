#pragma once

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Vell {

/// How a light spreads.
enum class LightType {
  Directional,  ///< Parallel rays along its object's forward axis, from infinitely far away.
  Point,        ///< All around its position, fading to nothing at its range.
};

/// The shadows that a light is marked for. The game's own shadows may ask; the engine draws no shadow maps.
enum class LightShadows {
  None,  ///< Casts no shadows.
  Hard,  ///< Shadows with sharp edges.
  Soft,  ///< Shadows with blurred edges.
};

/// Lights the renderers of some layers: along its object's forward axis, or all around its position.
class Light final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Light>& type);

  LightType GetLightType() const { return lightType; }
  void SetLightType(LightType value) { lightType = value; }
  Color GetColor() const { return color; }
  void SetColor(const Color& value) { color = value; }
  float Intensity() const { return intensity; }
  void SetIntensity(float value) { intensity = value; }
  float Range() const { return range; }
  void SetRange(float value) { range = value; }
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask value) { cullingMask = value; }
  LightShadows Shadows() const { return shadows; }
  void SetShadows(LightShadows value) { shadows = value; }
  float ShadowStrength() const { return shadowStrength; }
  void SetShadowStrength(float value) { shadowStrength = value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  LightType lightType = LightType::Directional;  ///< Whether it shines along an axis or all around.
  Color color{1, 1, 1, 1};                       ///< The colour of its light, before the intensity.
  float intensity = 1;                           ///< A factor on the colour; 0 gives no light.
  float range = 10;                              ///< The distance at which a point light has faded to nothing.
  LayerMask cullingMask = -1;                    ///< The layers whose renderers it lights.
  LightShadows shadows = LightShadows::None;     ///< The shadows that it is marked for.
  float shadowStrength = 1;                      ///< How dark its shadows are, from 0 to 1.
};

}  // namespace Vell
