/*
 * Changes lighting presets by swapping their light groups and applying the new settings in
 * between.
 */
#include "scene/lighting/SceneLightSwitch.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// Either group may be missing; the settings are applied regardless. Hiding comes first, so a group
// shared by both presets ends up shown.
void SceneLightSwitch::Switch(const LightData& from, const LightData& to) {
  if (from.lightGroup) from.lightGroup->SetActive(false);
  to.Apply();
  if (to.lightGroup) to.lightGroup->SetActive(true);
}

void SceneLightSwitch::LightData::Describe(TypeBuilder<LightData>& type) {
  type.Unnamed().Field("lightGroup", &LightData::lightGroup);
}

void SceneLightSwitch::Describe(TypeBuilder<SceneLightSwitch>& type) {
  type.Field("warm", &SceneLightSwitch::warm)
      .Field("cool", &SceneLightSwitch::cool)
      .Method("ActiveWarm", &SceneLightSwitch::ActiveWarm)
      .Method("ActiveCool", &SceneLightSwitch::ActiveCool);
}

}  // namespace Halcyra
