#include "pack/AssetCheck.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/AssetStore.h"
#include "engine/bundles/JsonAssets.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

void LoadOnce(AssetStore& store, const std::string& path) {
  const std::string extension = AssetPath::Extension(path);
  if (extension == AssetPath::SceneExtension) {
    for (const Ref<GameObject>& root : FindSceneFile(path)->build()) DestroyImmediate(root);
  } else if (extension == AssetPath::TemplateExtension || extension == AssetPath::DataExtension) {
    store.LoadFile(path, {}, TypeOf<Object>());
  }
}

}  // namespace

void CheckAssets(const PackedBundles& assets) {
  std::map<std::string, Ref<AssetBundle>> loaded;
  for (const auto& [name, bundle] : assets) loaded[name] = AssetBundle::LoadFromMemory(bundle.bytes);

  OrderedSet<std::string> faults;
  const auto wasRebuilt = [&](const std::string& name) { return assets.at(name).rebuilt; };
  for (const auto& [name, bundle] : assets) {
    if (!bundle.rebuilt && std::ranges::none_of(bundle.dependencies, wasRebuilt)) continue;
    for (const std::string& path : bundle.paths) {
      try {
        LoadOnce(*loaded[name]->Store(), path);
      } catch (const std::exception& fault) {
        faults.insert(fault.what());
      }
    }
  }
  for (const auto& [name, bundle] : loaded) bundle->Unload(true);
  if (!faults.empty()) throw Error(Strings::Join(faults.Keys(), "\n"));
}

}  // namespace Halcyra::Pack
