#pragma once

#include <optional>

#include "engine/object/Behaviour.h"
#include "scene/lighting/AmbientLighting.h"

namespace Halcyra {

/// Gives the camera on its object its own ambient light, reflection and fog switch while it renders.
class CameraEnvLighting final : public Vell::Behaviour, public AmbientLighting {
 public:
  static void Describe(Vell::TypeBuilder<CameraEnvLighting>& type);

  float reflectionIntensity = 1;  ///< How strongly shiny surfaces mirror while this camera renders, 0 to 1.

 private:
  /// What was in force before.
  struct Origin {
    AmbientLighting lighting;
    Vell::ReflectionMode reflectionMode = Vell::ReflectionMode::Sky;
    float reflectionIntensity = 1;
  };

  void OnPreRender() override;
  void OnPostRender() override { Restore(); }
  void OnDisable() override { Restore(); }

  void Restore();

  /// What shiny surfaces mirror while this camera renders.
  Vell::ReflectionMode reflectionMode = Vell::ReflectionMode::Custom;
  std::optional<Origin> origin;
};

}  // namespace Halcyra
