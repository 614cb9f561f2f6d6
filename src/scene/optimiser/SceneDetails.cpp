/*
 * Brings in a second scene additively, at creation or when a script asks. The `asset` argument
 * only matters by being empty or not; what is looked up and loaded is `detailScene`.
 */
#include "scene/optimiser/SceneDetails.h"

#include <filesystem>

#include "assets/loading/AssetManager.h"
#include "engine/base/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void SceneDetails::LoadScene(const AssetID& asset) const {
  if (!asset.IsEmpty() && !IsLoaded(asset)) AssetManager::LoadLevel(detailScene, LoadSceneMode::Additive);
}

bool SceneDetails::IsLoaded(const AssetID& /*asset*/) const {
  // Scenes are looked up by bare file name, so an asset named `Maps/Town.unity` is sought as
  // `Town`.
  const auto scene = SceneManager::GetSceneByName(std::filesystem::path(detailScene.AssetName()).stem().string());
  // Validity decides, not completed loading; the loaded state only goes to the log.
  const bool valid = scene && scene->IsValid();
  Log::Info("{}, {}", valid ? "True" : "False", scene && scene->IsLoaded() ? "True" : "False");
  return valid;
}

void SceneDetails::Describe(TypeBuilder<SceneDetails>& type) {
  type.Field("detailScene", &SceneDetails::detailScene)
      .Method("LoadScene", &SceneDetails::LoadScene)
      .Method("IsLoaded", &SceneDetails::IsLoaded);
}

}  // namespace Halcyra
