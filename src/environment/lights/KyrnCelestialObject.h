#pragma once

#include "engine/base/Gradient.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Collider;
class Light;
class MeshFilter;
class Renderer;
}  // namespace Vell

namespace Halcyra {

/// How a sun or moon is placed, and which cameras see its light. The day does not move the custom ones.
enum class WeatherOrbitType {
  FromEarth = 0,
  OrthographicXY = 1,
  OrthographicXZ = 2,
  CustomOrthographic = 42,
  CustomPerspective = 43,
};

/// A sun or a moon, on an object with a light and as a rule a mesh. The object looks from the sky towards the world.
class KyrnCelestialObject final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnCelestialObject>& type);

  bool OrbitTypeIsPerspective() const {
    return OrbitType == WeatherOrbitType::FromEarth || OrbitType == WeatherOrbitType::CustomPerspective;
  }
  bool IsActive() const { return GetGameObject().ActiveInHierarchy(); }
  bool LightIsActive() const;

  /// 1 overhead, 0.5 at the horizon and 0 straight below; 1 while the light is off.
  float GetGradientLookup() const;
  /// The gradient's colour there, times its alpha; white without a gradient.
  Vell::Color GetGradientColor(const Vell::Gradient* gradient) const;

  /// Joins the light manager's suns, finds its components and switches its renderer off: the clouds pass draws it.
  void UpdateInternal();

  void OnCreate() override { UpdateInternal(); }

  float ShaftMultiplier = 1;
  Vell::Vector3 HorizonMultiplier;  ///< Of the intensity gained near the horizon: factor, most gained, exponent.
  bool IsSun = false;
  WeatherOrbitType OrbitType = WeatherOrbitType::FromEarth;
  float RotateYDegrees = 0;  ///< Turns its path about the world's up axis.
  Vell::Color TintColor = Vell::Color::White;
  float TintIntensity = 1;
  float Scale = 0.02F;  ///< The size of the disc.
  float LightPower = 8;
  float LightMultiplier = 1;

  Vell::Ref<Vell::Renderer> Renderer;
  Vell::Ref<Vell::MeshFilter> MeshFilter;
  Vell::Ref<Vell::Light> Light;
  Vell::Ref<Vell::Collider> Collider;
  Vell::Vector3 ViewportPosition;  ///< Where the last camera saw it.
};

}  // namespace Halcyra
