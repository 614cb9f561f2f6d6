#pragma once

#include "engine/render/RenderSettings.h"

namespace Halcyra {

/// The render settings that a lighting preset replaces.
struct AmbientLighting {
  static void Describe(Vell::TypeBuilder<AmbientLighting>& type);

  /// Takes the values in force.
  void Capture();
  /// Puts these values in force.
  void Apply() const;

  Vell::AmbientMode ambientMode = Vell::AmbientMode::Gradient;
  float ambientIntensity = 0;
  Vell::Color ambientLight;
  Vell::Color ambientSkyColor;
  Vell::Color ambientEquatorColor;
  Vell::Color ambientGroundColor;
  Vell::Ref<Vell::Cubemap> customReflection;
  bool fog = false;
};

}  // namespace Halcyra
