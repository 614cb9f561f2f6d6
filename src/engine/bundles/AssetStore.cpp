/*
 * Finds files by loose names and turns them into assets, which are remembered for as long as they
 * live. A request goes from `Load` through `Matches` to `LoadFile`, which asks `Recall` first and
 * calls `Make` only when nothing is known. `Make` runs an importer, whose references come back
 * through `Locate` and `LoadFile`, here or in another store, so loads nest. The `assets` table
 * keeps ids instead of references, and `Recall` passes over those whose object is gone.
 */
#include "engine/bundles/AssetStore.h"

#include <algorithm>

#include "engine/base/ScopeExit.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetPath.h"
#include "engine/bundles/Importer.h"
#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/object/GameObject.h"

namespace Vell {
namespace {

// "UI/Icon.hd.png", "icon.hd" and "icon" all give "icon", so a name with or without its extension
// leads to the same short list.
std::string IndexKey(std::string_view path) {
  const std::string_view name = AssetPath::FileName(path);
  return Strings::ToLower(name.substr(0, name.find('.')));
}

std::string AssetKey(const std::string& path, std::string_view part) { return path + '#' + Strings::ToLower(part); }

bool EndsInName(std::string_view path, std::string_view name) {
  if (name.size() > path.size()) return false;
  const size_t start = path.size() - name.size();
  // The name has to start at a folder boundary: "ui/icon.png" ends in "icon.png" but not in
  // "con.png".
  return (start == 0 || path[start - 1] == '/') && Strings::EqualsIgnoreCase(path.substr(start), name);
}

bool MayGive(const Importer& importer, const Type& type) {
  // Either class may be the wider one. When the importer's is, only the finished asset shows
  // whether it fits, which `LoadFile` checks.
  return importer.type->IsA(type) || type.IsA(*importer.type);
}

}  // namespace

AssetStore::AssetStore(std::vector<std::string> filePaths, Reader read)
    : paths(std::move(filePaths)), read(std::move(read)) {
  for (size_t index = 0; index < paths.size(); ++index) byName[IndexKey(paths[index])].push_back(index);
}

const std::string* AssetStore::FindFile(std::string_view path) const {
  const auto namesakes = byName.find(IndexKey(path));
  if (namesakes == byName.end()) return nullptr;
  for (const size_t index : namesakes->second) {
    if (Strings::EqualsIgnoreCase(paths[index], path)) return &paths[index];
  }
  return nullptr;
}

std::vector<std::string> AssetStore::Matches(std::string_view name) const {
  if (const std::string* exact = FindFile(name)) return {*exact};
  std::vector<std::string> found;
  const auto namesakes = byName.find(IndexKey(name));
  if (namesakes == byName.end()) return found;
  for (const size_t index : namesakes->second) {
    const std::string& path = paths[index];
    // Without this, "icon.png.import" less its extension would answer to "icon.png".
    const bool isOptions = path.ends_with(AssetPath::OptionsExtension);
    if (EndsInName(path, name) || (!isOptions && EndsInName(AssetPath::WithoutExtension(path), name))) {
      found.push_back(path);
    }
  }
  // Fewer folders come first, and files at the same depth keep the order of `paths`.
  std::ranges::stable_sort(found, {}, [](const std::string& path) { return std::ranges::count(path, '/'); });
  return found;
}

std::optional<AssetStore::Location> AssetStore::Locate(std::string_view from, std::string_view reference) {
  const auto within = [](AssetStore& store, std::string_view path) -> std::optional<Location> {
    const std::string* file = store.FindFile(path);
    return file ? std::optional(Location{store.shared_from_this(), *file}) : std::nullopt;
  };
  if (reference.starts_with(AssetPath::BuiltInPrefix)) {
    return within(Resources::Store(), reference.substr(AssetPath::BuiltInPrefix.size()));
  }
  const std::string path = AssetPath::Resolve(from, reference);
  std::optional<Location> location = within(*this, path);
  if (location) return location;
  const std::vector<Ref<AssetBundle>> bundles = AssetBundle::All();
  // `All` gives the oldest first, so going backwards lets the newest bundle win when several have
  // the path.
  for (auto bundle = bundles.rbegin(); bundle != bundles.rend() && !location; ++bundle) {
    location = within(*(*bundle)->Store(), path);
  }
  return location;
}

Ref<Object> AssetStore::Load(std::string_view name, const Type& type) {
  for (const std::string& path : Matches(AssetPath::File(name))) {
    if (Ref<Object> asset = LoadFile(path, AssetPath::Part(name), type)) return asset;
  }
  return nullptr;
}

Ref<Object> AssetStore::LoadFile(const std::string& path, std::string_view part, const Type& type) {
  // Keeps the store alive to the end of the load, even if its last other owner lets go while an
  // importer runs.
  const auto keepAlive = shared_from_this();
  if (type.IsA(TypeOf<Component>())) {
    const Ref<GameObject> carrier = LoadFile(path, part, TypeOf<GameObject>()).As<GameObject>();
    return carrier ? carrier->GetComponent(type) : nullptr;
  }

  const std::vector<Importer> importers = Importer::For(path);
  // Asking for exactly `TextAsset` gives the raw text even of a file that has importers. A wider
  // class gets text only when there are none.
  if (&type == &TypeOf<TextAsset>() || (importers.empty() && TypeOf<TextAsset>().IsA(type))) {
    return part.empty() ? LoadText(path) : nullptr;
  }
  for (const Importer& importer : importers) {
    if (!MayGive(importer, type)) continue;
    Ref<Object> asset = Recall(AssetKey(path, part), *importer.type);
    if (!asset) asset = Make(path, part, importer);
    if (asset && asset->GetType().IsA(type)) return asset;
  }
  return nullptr;
}

std::vector<Ref<Object>> AssetStore::LoadAllIn(const std::string& path, const Type& type) {
  std::vector<Ref<Object>> found;
  const auto add = [&](const Ref<Object>& asset) {
    if (asset && std::ranges::count(found, asset) == 0) found.push_back(asset);
  };
  add(LoadFile(path, {}, type));
  for (const Importer& importer : Importer::For(path)) {
    if (!importer.listParts || !importer.type->IsA(type)) continue;
    Import import(*this, path, {});
    for (const std::string& part : importer.listParts(import)) add(LoadFile(path, part, *importer.type));
  }
  return found;
}

Ref<Object> AssetStore::Enter(const std::string& path, std::string_view part, const Ref<Object>& asset) {
  const std::string key = AssetKey(path, part);
  // The recorded object wins, so callers have to go on with what is returned and not with what
  // they passed in.
  if (Ref<Object> earlier = Recall(key, asset->GetType())) return earlier;
  if (asset->Name().empty()) asset->SetName(std::string(part.empty() ? AssetPath::Stem(path) : part));
  std::vector<int32_t>& ids = assets[key];
  // Ids of destroyed objects go here, so that loading the same file again and again does not
  // lengthen the list.
  std::erase_if(ids, [](int32_t id) { return !FindObject(id); });
  ids.push_back(asset.Id());
  return asset;
}

bool AssetStore::Holds(const Object& asset) const {
  const int32_t id = asset.InstanceId();
  return std::ranges::any_of(
      assets, [id](const auto& entry) { return std::ranges::find(entry.second, id) != entry.second.end(); });
}

void AssetStore::DestroyAssets() {
  std::vector<int32_t> doomed;
  // The table is emptied before anything is destroyed, so nothing that runs during the destruction
  // finds these assets in it.
  for (const auto& [key, ids] : std::exchange(assets, {})) doomed.insert(doomed.end(), ids.begin(), ids.end());
  // The table has no order of its own; sorting the ids gives the destruction a fixed one.
  std::ranges::sort(doomed);
  for (const int32_t id : doomed) DestroyImmediate(FindObject(id));
}

Ref<Object> AssetStore::Recall(const std::string& key, const Type& type) const {
  const auto known = assets.find(key);
  if (known == assets.end()) return nullptr;
  for (const int32_t id : known->second) {
    if (Ref<Object> asset = FindObject(id); asset && asset->GetType().IsA(type)) return asset;
  }
  return nullptr;
}

Ref<Object> AssetStore::Make(const std::string& path, std::string_view part, const Importer& importer) {
  const std::pair job(AssetKey(path, part), importer.type);
  // If a refers to b and b to a, the list holds both when a comes up again, and this stops the
  // endless recursion. An asset that its importer has already entered is found by `Recall` and
  // does not get this far.
  if (std::ranges::count(importing, job) > 0) throw Error("the references of '{}' lead back to it", path);
  importing.push_back(job);
  const ScopeExit finish([this] { importing.pop_back(); });

  Import import(*this, path, std::string(part));
  Ref<Object> asset;
  import.Context().Within("", [&] { asset = importer.import(import);
});
return asset ? Enter(path, part, asset) : nullptr;
}  // namespace Vell

Ref<Object> AssetStore::LoadText(const std::string& path) {
  // Under the bare path, apart from whatever an importer makes of the same file.
  if (Ref<Object> known = Recall(path, TypeOf<TextAsset>())) return known;
  const Ref<TextAsset> text = Create<TextAsset>(Read(path));
  text->SetName(std::string(AssetPath::Stem(path)));
  // Replacing the list is enough, as `Recall` has just found no living text under this key.
  assets[path] = {text.Id()};
  return text;
}

}  // namespace Vell
