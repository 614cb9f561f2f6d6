#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/RenderSettings.h"

namespace Halcyra {

/// Gives the scene its own fog colour, mode and distances while enabled, and puts the scene's back when disabled.
class CGCameraFog final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CGCameraFog>& type);

  Vell::Color color{0.5F, 0.5F, 0.5F, 1};
  Vell::FogMode mode = Vell::FogMode::Linear;
  float start = 0;
  float end = 300;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vell::Color oldColor;
  Vell::FogMode oldFogMode = Vell::FogMode::Linear;
  float oldStart = 0;
  float oldEnd = 0;
};

}  // namespace Halcyra
