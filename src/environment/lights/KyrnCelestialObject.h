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
  FromEarth = 0,            ///< Placed by the day cycle as seen from the ground; lights perspective cameras.
  OrthographicXY = 1,       ///< Placed by the day cycle for an x-y view; lights orthographic cameras.
  OrthographicXZ = 2,       ///< Placed by the day cycle for a top-down view; lights orthographic cameras.
  CustomOrthographic = 42,  ///< Placed by hand; lights orthographic cameras.
  CustomPerspective = 43,   ///< Placed by hand; lights perspective cameras.
};

/// A sun or a moon, on an object with a light and as a rule a mesh. The object looks from the sky towards the world.
class KyrnCelestialObject final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnCelestialObject>& type);

  /// Whether its light is for perspective cameras (`FromEarth` or `CustomPerspective`); the others light orthographic
  /// ones.
  bool OrbitTypeIsPerspective() const {
    return OrbitType == WeatherOrbitType::FromEarth || OrbitType == WeatherOrbitType::CustomPerspective;
  }
  /// Whether its object is active in the scene.
  bool IsActive() const { return GetGameObject().ActiveInHierarchy(); }
  /// Whether it has a light that is enabled on an active object.
  bool LightIsActive() const;

  /// 1 overhead, 0.5 at the horizon and 0 straight below; 1 while the light is off.
  float GetGradientLookup() const;
  /// The gradient's colour there, times its alpha; white without a gradient.
  Vell::Color GetGradientColor(const Vell::Gradient* gradient) const;

  /// Joins the light manager's suns, finds its components and switches its renderer off: the clouds pass draws it.
  void UpdateInternal();

  void OnCreate() override { UpdateInternal(); }

  float ShaftMultiplier = 1;        ///< Scales the sun shafts that the full-screen fog draws from it; 0 gives none.
  Vell::Vector3 HorizonMultiplier;  ///< Of the intensity gained near the horizon: factor, most gained, exponent.
  /// Counts as a sun: the first with a perspective orbit is the main sun, which the sky, the fog and their gradients
  /// follow.
  bool IsSun = false;
  WeatherOrbitType OrbitType = WeatherOrbitType::FromEarth;  ///< How it is placed and which cameras it lights.
  float RotateYDegrees = 0;                                  ///< Turns its path about the world's up axis.
  Vell::Color TintColor = Vell::Color::White;                ///< Colour of the drawn disc, weighed by its alpha.
  float TintIntensity = 1;                                   ///< Scales the tint's alpha, and so the disc's brightness.
  float Scale = 0.02F;                                       ///< The size of the disc.
  /// How tightly the glow that the fog scatters gathers round it; higher is tighter, 4 at the least.
  float LightPower = 8;
  float LightMultiplier = 1;  ///< Scales that glow.

  /// The disc's renderer on the same object, switched off since the clouds pass draws the disc; none without.
  Vell::Ref<Vell::Renderer> Renderer;
  Vell::Ref<Vell::MeshFilter> MeshFilter;  ///< The disc's mesh on the same object; none without.
  Vell::Ref<Vell::Light> Light;            ///< The directional light on the same object; without one it lights nothing.
  Vell::Ref<Vell::Collider> Collider;      ///< A collider on the same object, or none.
  Vell::Vector3 ViewportPosition;          ///< Where the last camera saw it.
};

}  // namespace Halcyra
