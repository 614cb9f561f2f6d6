#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/RenderSettings.h"

namespace Halcyra {

/// Gives the scene its own fog colour, mode and distances while enabled, and puts the scene's back when disabled.
class CGCameraFog final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CGCameraFog>& type);

  Vell::Color color{0.5F, 0.5F, 0.5F, 1};  ///< The scene's fog colour while enabled.
  /// How the fog thickens with distance; `start` and `end` serve `Linear`.
  Vell::FogMode mode = Vell::FogMode::Linear;
  float start = 0;  ///< Distance from the camera, in world units, at which linear fog begins.
  float end = 300;  ///< Distance at which linear fog is full.

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vell::Color oldColor;                              ///< The scene's fog colour from before, put back when disabled.
  Vell::FogMode oldFogMode = Vell::FogMode::Linear;  ///< The scene's fog mode from before.
  float oldStart = 0;                                ///< The scene's fog start from before.
  float oldEnd = 0;                                  ///< The scene's fog end from before.
};

}  // namespace Halcyra
