/*
 * Turns JSON files into templates, data assets and scenes. The two import functions read their
 * file as soon as they are called, while a scene is first only found by name and is built later,
 * when the callback in its SceneSource runs. References inside the JSON are resolved through the
 * Import's own context.
 */
#include "engine/bundles/JsonAssets.h"

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/AssetStore.h"
#include "engine/bundles/Importer.h"
#include "engine/bundles/Resources.h"
#include "engine/object/Template.h"

namespace Vell {
namespace {

// A name given in the file wins over the file's own, and JSON that is not an object goes on
// unchanged.
Json WithDefaultName(Import& import) {
  Json json = import.ReadJson();
  if (json.IsObject() && !json.Find("name")) json.Set("name", import.Name());
  return json;
}

std::vector<Ref<GameObject>> BuildScene(AssetStore& store, const std::string& path) {
  Import import(store, path, {});
  std::vector<Ref<GameObject>> roots;
  import.Context().Within("", [&] { roots = ReadScene(import.ReadJson(), import.Context());
});
return roots;
}  // namespace

std::optional<SceneSource> FindSceneIn(const std::shared_ptr<AssetStore>& store, const std::string& name) {
  for (const std::string& path : store->Matches(name)) {
    if (AssetPath::Extension(path) != AssetPath::SceneExtension) continue;
    // The callback holds a share of the store, so the files stay readable for as long as the scene
    // source exists.
    return SceneSource{std::string(AssetPath::Stem(path)), path, [store, path] { return BuildScene(*store, path); }};
  }
  return std::nullopt;
}

}  // namespace Vell

Ref<GameObject> ImportTemplate(Import& import) {
  // A template file has no further parts, so "Tree.prefab#leaf" gives empty instead of an error.
  return import.Part().empty() ? ReadTemplate(WithDefaultName(import), import.Context()) : nullptr;
}

Ref<Object> ImportDataAsset(Import& import) {
  if (!import.Part().empty()) return nullptr;
  const Json json = WithDefaultName(import);
  if (!json.Find("type")) throw Error("a data asset needs a \"type\"");
  return ReadAsset(json, TypeOf<Object>(), import.Context());
}

std::optional<SceneSource> FindSceneFile(const std::string& name) {
  const std::vector<Ref<AssetBundle>> bundles = AssetBundle::All();
  for (auto bundle = bundles.rbegin(); bundle != bundles.rend(); ++bundle) {
    if (std::optional<SceneSource> source = FindSceneIn((*bundle)->Store(), name)) return source;
  }
  return FindSceneIn(Resources::Store().shared_from_this(), name);
}

}  // namespace Vell
