/*
 * Runs a series of independent checks over the scene's groups and writes the findings to the error
 * log, passing some on to the scripts as warnings. `CheckScene` stores the permission first,
 * because it then decides whether the water is checked. The checks share no state and stop
 * nothing: each runs whatever the others found.
 */
#include "scene/optimiser/SceneOptimizeHelper.h"

#include "core/startup/GameRoot.h"
#include "engine/base/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/culling/CameraCullObj.h"
#include "scene/optimiser/SceneGroups.h"

namespace Halcyra {

using namespace Vell;

namespace {

// An invalid scene gives an empty name, so a finding is still logged, just without the scene.
std::string SceneName() {
  const SceneManager::SceneRef scene = SceneManager::ActiveScene();
  return scene->IsValid() ? scene->Name() : "";
}

void WarnScripts(std::string_view note) {
  // While there is no game root the warning is dropped, and only the log entry remains.
  if (GameRoot::Instance()) GameRoot::AddLuaWarning(note, "Normal");
}

}  // namespace

void SceneOptimizeHelper::CheckScene(bool allowHighPerformance) {
  isAllowHighPerformance = allowHighPerformance;
  CheckEffects();
  CheckComponents();
  if (!isAllowHighPerformance) CheckWater();
}

void SceneOptimizeHelper::CheckEffects() {
  const std::string scene = SceneName();
  for (const ParticleSystem* effect : SceneGroups::ComponentsIn<ParticleSystem>(SceneGroups::Main)) {
    if (effect->GetGameObject().GetComponentInParent<GameObjectAttach>(true)) continue;
    Log::Error("场景中的粒子特效请严格使用GameObjectAttach来加载，通知特效处理, {},   {}", effect->Name(), scene);
    WarnScripts("场景中的特效请严格使用GameObjectAttach来加载，通知特效处理");
  }
  // Attach points are judged on their own, whether or not they hold an effect, and are logged
  // without a warning to the scripts.
  for (const GameObjectAttach* attach : SceneGroups::ComponentsIn<GameObjectAttach>(SceneGroups::Main)) {
    if (attach->GetGameObject().GetComponentInParent<CameraCullObj>(true)) continue;
    Log::Error("场景中的粒子特效没用使用CullObj，通知特效处理, {},   {}", attach->Name(), scene);
  }
}

void SceneOptimizeHelper::CheckComponents() {
  // One collider or a hundred give the same single report, which names the scene but no object. A
  // scene without the group yields an empty list and passes.
  if (SceneGroups::ComponentsIn<Collider>(SceneGroups::Models).empty()) return;
  Log::Error("场景中存在非法组件，请通知地编 进行一健优化{}", SceneName());
  WarnScripts("场景中存在非法组件，请通知美术进行一健优化");
}

void SceneOptimizeHelper::CheckWater() {
  const std::string scene = SceneName();
  for (const Renderer* water : SceneGroups::ComponentsIn<Renderer>(SceneGroups::Waters)) {
    const Ref<Material>& material = water->SharedMaterial();
    // Material and shader may each be unset, so both are tested before the name is read. The name
    // must match in full; a shader whose name merely contains it passes.
    if (material && material->GetShader() && material->GetShader()->Name() == "Water/RefractWaveWater") {
      Log::Error("场景中的水请不要再使用RefractWaveWater, {},   {}", water->Name(), scene);
    }
  }
}

void SceneOptimizeHelper::Describe(TypeBuilder<SceneOptimizeHelper>& type) {
  type.Constructor<>()
      .PublicField("isAllowHighPerformance", &SceneOptimizeHelper::isAllowHighPerformance)
      .Method("CheckScene", &SceneOptimizeHelper::CheckScene)
      .Method("CheckSceneModel", &SceneOptimizeHelper::CheckSceneModel);
}

}  // namespace Halcyra
