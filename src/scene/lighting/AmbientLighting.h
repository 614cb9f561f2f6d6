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

  Vell::AmbientMode ambientMode = Vell::AmbientMode::Gradient;  ///< Where the light from all around comes from.
  float ambientIntensity = 0;                                   ///< Scales the three colours in the `Sky` mode.
  Vell::Color ambientLight;                                     ///< The one colour of the `Flat` mode.
  Vell::Color ambientSkyColor;                                  ///< The light from above.
  Vell::Color ambientEquatorColor;                              ///< The light from the sides.
  Vell::Color ambientGroundColor;                               ///< The light from below.
  Vell::Ref<Vell::Cubemap> customReflection;  ///< What shiny surfaces mirror in the `Custom` reflection mode.
  bool fog = false;                           ///< Whether the scene's fog draws.
};

}  // namespace Halcyra
