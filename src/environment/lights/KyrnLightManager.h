#pragma once

#include <array>
#include <vector>

#include "environment/hub/KyrnShaderProperties.h"
#include "environment/hub/KyrnWeather.h"
#include "environment/lights/KyrnCelestialObject.h"

namespace Halcyra {

/// Hands the scene's directional lights and its main sun to the shaders before each camera renders. One to a scene.
class KyrnLightManager final : public Vell::Behaviour {
 public:
  static constexpr size_t MaximumLightCount = 16;

  static void Describe(Vell::TypeBuilder<KyrnLightManager>& type);

  /// Its absence is logged.
  static KyrnLightManager* Instance() { return KyrnWeather::FindOrCreateInstance<KyrnLightManager>(true); }

  /// The main sun as far as it has been found, which is the same for every camera.
  static KyrnCelestialObject* SunForCamera(const Vell::Camera* camera);

  /// The gradient's colour with red, green and blue times its alpha; white without a gradient.
  static Vell::Color EvaluateGradient(const Vell::Gradient* gradient, float lookup);

  /// Every sun in the order of creation, the destroyed ones too.
  std::vector<Vell::Ref<KyrnCelestialObject>>& Suns() { return suns; }
  /// The main sun: the first with a perspective orbit, for as long as it lives.
  KyrnCelestialObject* SunPerspective();

  /// Collects the enabled directional lights. It runs by itself only at the start.
  void UpdateAllLights();

  /// Publishes the lights and then the main sun, for a camera or else for a collider.
  void UpdateShaderVariables(const Vell::Camera* camera, const KyrnShaderProperties& properties,
                             const Vell::Collider* collider);

  void OnEnable() override;
  void OnStart() override { UpdateAllLights(); }
  void OnLateUpdate() override;

  /// Scales the directional light that the fogs scatter towards cameras.
  float FogDirectionalLightScatterIntensity = 2;

 private:
  using Slots = std::array<Vell::Vector4, MaximumLightCount>;

  void SetLightsByTypeToShader(const Vell::Camera* camera, const KyrnShaderProperties& properties);
  /// Fills a slot; false when the light is not for this camera.
  bool ProcessLightProperties(const Vell::Light& light, const Vell::Camera* camera, size_t slot);
  void SetShaderViewportPosition(const Vell::Light& light, const Vell::Camera& camera, size_t slot);
  static void SetShaderSunProperties(const KyrnCelestialObject* sun, const KyrnShaderProperties& properties);

  std::vector<Vell::Ref<KyrnCelestialObject>> suns;
  Vell::Ref<KyrnCelestialObject> sunPerspective;
  std::vector<Vell::Ref<Vell::Light>> lights;
  Slots lightViewportPositionsDir;
  Slots lightColorsDir;
  Slots lightVar1Dir;
  Slots lightPositionsDir;
  Slots lightPowerDir;
};

}  // namespace Halcyra
