/*
 * Switches a list of objects on or off together, depending on where the owner hangs and on its
 * layer. A parent change triggers the check directly, while a layer change is found by comparing
 * with the last seen layer in each update.
 */
#include "scene/effects/LimitSceneEffects.h"

#include "core/layers/GameLayers.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/display/UI3DDisplay.h"

namespace Halcyra {

using namespace Vell;

void LimitSceneEffects::OnUpdate() {
  if (GetGameObject().Layer() == curLayer) return;
  // Stored before the check, so a layer change leads to one check and not to one in every update.
  curLayer = GetGameObject().Layer();
  Check();
}

void LimitSceneEffects::OnParentChanged() { Check(); }

void LimitSceneEffects::Check() const {
  const bool shown = GetComponentInParent<UI3DDisplay>() || GetGameObject().Layer() == GameLayers::UIScene();
  // A copy: activating an effect runs its callbacks, which may change the list.
  const std::vector<Ref<GameObject>> targets = effects;
  for (const Ref<GameObject>& effect : targets) {
    if (effect) effect->SetActive(shown);
  }
}

void LimitSceneEffects::Describe(TypeBuilder<LimitSceneEffects>& type) {
  type.Field("effects", &LimitSceneEffects::effects).Field("curLayer", &LimitSceneEffects::curLayer);
}

}  // namespace Halcyra
