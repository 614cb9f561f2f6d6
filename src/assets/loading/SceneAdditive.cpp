/*
 * Ties an additively loaded scene to a component's life: the first enable starts the load, and
 * later enables and disables only switch the scene's root objects. `loading` bars a second load
 * while one is pending, and the completion callback applies whatever state the component is in by
 * then.
 */
#include "assets/loading/SceneAdditive.h"

#include "assets/loading/AssetManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// Keeps folders, unlike `LevelName`: "maps/cave.level" gives "maps/cave" here but "cave" there.
std::string SceneAdditive::GetSceneName() const {
  constexpr std::string_view extension = ".level";
  const std::string& name = sceneAsset.AssetName();
  return name.ends_with(extension) ? name.substr(0, name.size() - extension.size()) : name;
}

void SceneAdditive::ActiveScene(const Scene& scene, bool active) {
  for (GameObject* root : scene.RootObjects()) root->SetActive(active);
}

void SceneAdditive::OnEnable() {
  if (loading) return;
  const std::string name = WaitLoadLevel::LevelName(sceneAsset.AssetName());
  // A scene already open under that name is adopted instead of loaded again.
  if (!HasScene()) scene = SceneManager::GetSceneByName(name);
  if (HasScene()) return ActiveScene(*scene, true);

  loading = true;
  AssetManager::LoadLevel(sceneAsset, LoadSceneMode::Additive, [self = Ref(this), name] {
    const std::shared_ptr<Scene> loaded = SceneManager::GetSceneByName(name);
    // Destroyed during the load: `OnDestroy` had no handle to this scene yet, so it is unloaded
    // here.
    if (!self) {
      SceneManager::UnloadSceneAsync(loaded);
      return;
    }
    // Cleared after a failed load too, so that the next enable tries again.
    self->loading = false;
    self->scene = loaded;
    if (loaded) ActiveScene(*loaded, self->IsActiveAndEnabled());
  });
}

void SceneAdditive::OnDisable() {
  if (HasScene()) ActiveScene(*scene, false);
}

void SceneAdditive::OnDestroy() { SceneManager::UnloadSceneAsync(scene); }

void SceneAdditive::Describe(TypeBuilder<SceneAdditive>& type) {
  type.Unnamed().Field("sceneAsset", &SceneAdditive::sceneAsset);
}

}  // namespace Halcyra
