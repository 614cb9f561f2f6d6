#pragma once

#include "engine/object/Behaviour.h"
#include "scene/lighting/AmbientLighting.h"

namespace Halcyra {

/// Switches a scene between a warm and a cool lighting preset.
class SceneLightSwitch final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneLightSwitch>& type);

  /// One preset.
  struct LightData : AmbientLighting {
    static void Describe(Vell::TypeBuilder<LightData>& type);

    Vell::Ref<Vell::GameObject> lightGroup;  ///< Holds its lights.
  };

  /// Hides the cool preset's lights, puts the warm preset's settings in force and shows its lights.
  void ActiveWarm() const { Switch(cool, warm); }
  /// The same the other way: the cool preset in force, its lights shown.
  void ActiveCool() const { Switch(warm, cool); }

 private:
  static void Switch(const LightData& from, const LightData& to);

  LightData warm;  ///< The warm preset.
  LightData cool;  ///< The cool preset.
};

}  // namespace Halcyra
