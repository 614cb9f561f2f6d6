#pragma once

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Layers.h"

namespace Vell {

enum class LightType { Directional, Point };

/// The shadows that a light is marked for. The game's own shadows may ask; the engine draws no shadow maps.
enum class LightShadows { None, Hard, Soft };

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
  /// The distance at which a point light has faded to nothing.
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
  LightType lightType = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;
  LayerMask cullingMask = -1;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1;
};

}  // namespace Vell
