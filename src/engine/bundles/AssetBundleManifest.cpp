/*
 * Turns the JSON listing of a game's bundles into a table and answers questions about it by name.
 * `Read` fills the table through `Add`, one entry for each bundle name, and the queries only look
 * things up in it, so none of them loads a bundle.
 */
#include "engine/bundles/AssetBundleManifest.h"

#include "engine/bundles/AssetPath.h"
#include "engine/bundles/Importer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

Ref<AssetBundleManifest> AssetBundleManifest::Read(Import& import) {
  const Json json = import.ReadJson();
  Owned<AssetBundleManifest> manifest = Create<AssetBundleManifest>();
  for (const Json::Member& member : json["bundles"].Members()) {
    import.Context().Within(member.first, [&] {
      const Json& entry = member.second;
    const Hash128 hash = Hash128::Parse(entry["hash"].AsText());
    if (!hash.IsValid()) throw Error("the hash is not 32 hexadecimal digits");
    manifest->Add(member.first, hash, LoadAs<std::vector<std::string>>(entry["dependencies"], import.Context()));
  });
}
return manifest.Release();
}  // namespace Vell

void AssetBundleManifest::Add(const std::string& bundle, Hash128 hash, std::vector<std::string> dependencies) {
  // A name that is added again keeps one entry, with the newer hash and dependencies.
  bundles[bundle] = {hash, std::move(dependencies)};
}

std::vector<std::string> AssetBundleManifest::VariantBundles() const {
  std::vector<std::string> names = AllBundles();
  // "ui/icons.hd" stays, while "ui.v2/icons" goes: a dot before the last slash starts no
  // extension.
  std::erase_if(names, [](const std::string& name) { return AssetPath::Extension(name).empty(); });
  return names;
}

Hash128 AssetBundleManifest::BundleHash(const std::string& bundle) const {
  const Entry* entry = bundles.Find(bundle);
  return entry ? entry->hash : Hash128();
}

std::vector<std::string> AssetBundleManifest::DirectDependencies(const std::string& bundle) const {
  const Entry* entry = bundles.Find(bundle);
  return entry ? entry->dependencies : std::vector<std::string>();
}

std::vector<std::string> AssetBundleManifest::AllDependencies(const std::string& bundle) const {
  // If a needs b and c, and b needs d and a, the set grows from a to a, b, c, d. Inserting a name
  // that is already there adds nothing, so bundles that need each other still bring the walk to an
  // end.
  OrderedSet<std::string> reached{bundle};
  // The walk goes on through the names that it appends.
  for (const std::string& name : reached) {
    for (const std::string& dependency : DirectDependencies(name)) reached.insert(dependency);
  }
  // The bundle's own name had to be in from the start, or a circle would add it as a dependency.
  reached.erase(bundle);
  return reached.Keys();
}

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
  type.Method("AllBundles", &AssetBundleManifest::AllBundles)
      .Method("VariantBundles", &AssetBundleManifest::VariantBundles)
      .Method("BundleHash", &AssetBundleManifest::BundleHash)
      .Method("DirectDependencies", &AssetBundleManifest::DirectDependencies)
      .Method("AllDependencies", &AssetBundleManifest::AllDependencies);
}

}  // namespace Vell
