#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/DataAsset.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

class KyrnCelestialObject;

/// How the air scatters sunlight.
class KyrnAtmosphereProfile final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<KyrnAtmosphereProfile>& type);

  float MieG = 0.62F;  ///< The asymmetry of the scattering, which shapes the sun's halo.
};

/// Places the suns around a camera and publishes the atmosphere.
class KyrnSkyProfile final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<KyrnSkyProfile>& type);

  /// Puts every perspective sun on a shell around the camera, well inside its far plane.
  static void SetSkySphereScalesAndPositions(const Vell::Camera& camera);
  /// Publishes "_ClimoraSkyMie", if there is a sun.
  static void SetGlobalSkyParameters(float mie, const KyrnCelestialObject* sun);

  /// The same with the atmosphere profile's asymmetry; nothing without that profile.
  void SetShaderSkyParameters(const KyrnCelestialObject* sun) const;
  /// Places the suns, then publishes.
  void UpdateSkySphere(const Vell::Camera& camera, const KyrnCelestialObject* sun) const;

  /// The scattering that shapes the sun's halo; none publishes none.
  Vell::Ref<KyrnAtmosphereProfile> AtmosphereProfile;
};

/// Applies a sky profile before each camera culls. Enable it after the clouds, so that it runs before they draw the
/// sun.
class KyrnSkySphere final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<KyrnSkySphere>& type);

  void OnEnable() override;
  void OnDestroy() override;

  Vell::Ref<KyrnSkyProfile> kyrnSkyProfile;  ///< The profile applied before each camera culls; none does nothing.

 private:
  void CameraPreCull(const Vell::Camera& camera) const;
};

}  // namespace Halcyra
