#include "pack/AssetCheck.h"

#include <set>

#include "engine/application/Application.h"
#include "engine/application/Settings.h"
#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/AssetStore.h"
#include "engine/bundles/Importer.h"
#include "engine/bundles/JsonAssets.h"
#include "engine/object/GameObject.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

/// Loads a file's every asset, parts included, as a script's load of it would.
void LoadOnce(AssetStore& store, const std::string& path) {
  if (AssetPath::Extension(path) == AssetPath::SceneExtension) {
    for (const Ref<GameObject>& root : FindSceneFile(path)->build()) DestroyImmediate(root);
  } else if (!Importer::For(path).empty()) {
    store.LoadAllIn(path, TypeOf<Object>());
  }
}

/// Notes a file's failure under the name of the file that it is about: a reader's own failure does not say which
/// file it was reading, and a template that fails through another names the other one, which is noted only once.
void Collect(OrderedSet<std::string>& faults, const std::set<std::string>& paths, const std::string& path,
             const std::exception& fault) {
  const std::string text = fault.what();
  const std::string named = text.substr(0, text.find_first_of(",:"));
  faults.insert(named == path || paths.contains(named) ? text : fmt::format("{}: {}", path, text));
}

}  // namespace

void CheckAssets(const PackedBundles& assets, const std::string& sourceFolder) {
  // The game's settings name its layers, and its resources folder holds what bundles may refer to beside each other.
  ApplicationInfo& info = Application::Info();
  const std::string gamePath = std::exchange(info.gamePath, sourceFolder);
  const ScopeExit restore([&] { info.gamePath = gamePath; });
  Settings::Load(sourceFolder);

  std::map<std::string, Ref<AssetBundle>> loaded;
  for (const auto& [name, bundle] : assets) loaded[name] = AssetBundle::LoadFromMemory(bundle.bytes);
  std::set<std::string> paths;
  for (const auto& [name, bundle] : assets) paths.insert(bundle.paths.begin(), bundle.paths.end());
  OrderedSet<std::string> faults;
  for (const auto& [name, bundle] : assets) {
    for (const std::string& path : bundle.paths) {
      try {
        LoadOnce(*loaded[name]->Store(), path);
      } catch (const std::exception& fault) {
        Collect(faults, paths, path, fault);
      }
    }
  }
  for (const auto& [name, bundle] : loaded) bundle->Unload(true);
  if (!faults.empty()) throw Error(Strings::Join(faults.Keys(), "\n"));
}

}  // namespace Halcyra::Pack
