/*
 * Packs a game into two trees of files, one for the package and one for its update server, and
 * makes the folders on disk match them. PackGame scans the source, packs asset and script bundles,
 * and builds both trees in memory from the same manifests and version. The package names bundles
 * with their hashes, while the update folder uses the plain names, under which the next packing
 * finds them again. Earlier bundles must therefore be read before WriteTree changes the update
 * folder.
 */
#include "pack/Packer.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "pack/AssetCheck.h"
#include "pack/Manifests.h"

namespace Halcyra::Pack {
namespace {

using namespace Vell;

/// Bytes by path.
using Tree = std::map<std::string, std::string>;

const std::string ScriptFolder = "LuaAssetBundle/";
const std::string PackagedBundleFolder = "AssetBundle/";
const std::string UpdateFolder = "update";
const std::string PackageList = "file_list.txt";
const std::string ServerList = "file_info.txt";

std::string HashedName(const std::string& name, const PackedBundle& bundle) {
  return name + '-' + bundle.hash.ToString();
}

/// The files that the package and the server both have, under the same names.
Tree SharedFiles(const PackedBundles& assets, const PackedBundles& scripts) {
  Tree files{{AssetBundleManifest::BundleName, ManifestBundle(assets)},
             {"AssetBundle.lua", AssetManifestScript(assets)},
             {ScriptFolder + "LuaAssetBundle.lua", ScriptManifest(scripts)}};
  // The version is the first 12 hexadecimal digits of a digest over both lists, so a changed
  // bundle, a new one or a renamed one gives a new version, and equal bundles give the same.
  files["version.txt"] = Md5::Of(DigestList(assets) + DigestList(scripts)).ToString().substr(0, 12);
  return files;
}

Tree PackageFiles(const GameSource& game, const PackedBundles& assets, const PackedBundles& scripts,
                  const Tree& shared) {
  Tree files;
  for (const auto& [path, file] : game.looseFiles) files[path] = Files::Read(file);
  for (const auto& [path, bytes] : shared) files[PackagedBundleFolder + path] = bytes;
  for (const auto& [name, bundle] : assets) {
    // Bundles for the server alone stay out of the package, although the manifests are made from
    // the full set.
    if (!bundle.serverOnly) files[PackagedBundleFolder + HashedName(name, bundle)] = bundle.bytes;
  }
  for (const auto& [name, bundle] : scripts) {
    files[PackagedBundleFolder + ScriptFolder + HashedName(name, bundle)] = bundle.bytes;
  }
  std::string list;
  for (const auto& [path, bytes] : files) list += path + '\n';
  // The list joins the files after it has been put together, so it does not name itself.
  files[PackageList] = list;
  return files;
}

Tree ServerFiles(const PackedBundles& assets, const PackedBundles& scripts, Tree files) {
  files["auto_build_time.txt"] = files.at("version.txt");
  files["md5_list.txt"] = DigestList(assets);
  files[ScriptFolder + "lua_md5_list.txt"] = DigestList(scripts);
  for (const auto& [name, bundle] : scripts) files[ScriptFolder + name] = bundle.bytes;
  for (const auto& [name, bundle] : assets) {
    // The list of sizes is not among the files yet, so its name needs a test of its own. For the
    // others, emplace refuses a name that is taken, such as "version.txt", where an assignment
    // would replace the file.
    if (name == ServerList || !files.emplace(name, bundle.bytes).second) {
      throw Error("A bundle cannot be named '{}': the update folder has a file of that name", name);
    }
  }
  std::string list;
  for (const auto& [path, bytes] : files) list += fmt::format("{} {}\n", path, bytes.size());
  // Scripts may ask for a bundle's size by the name that it has in the cache.
  for (const auto& [name, bundle] : assets)
    list += fmt::format("{} {}\n", HashedName(name, bundle), bundle.bytes.size());
  files[ServerList] = list;
  return files;
}

/// Makes a folder hold the files. Of what else is there, only what the last packing listed is removed.
void WriteTree(const Files::Path& folder, const Tree& files, const std::string& listName) {
  // Removal comes before writing, so that a file can take the place of a folder that has become
  // empty. The climb from "a/b" goes to "a" and ends at the empty path, which leaves the root
  // folder itself alone.
  for (const std::string& line : Strings::Lines(Files::TryRead(folder / listName).value_or(""))) {
    // The size follows the last blank, so a name may contain blanks: "ui main 120" gives "ui
    // main".
    const std::string earlier = listName == ServerList ? line.substr(0, line.rfind(' ')) : line;
    if (files.contains(earlier) || !Files::IsSafeRelativePath(earlier)) continue;
    // The folders that this leaves empty go too: a bundle may now have the name of one.
    Files::Path stale = earlier;
    while (!stale.empty() && Files::Remove(folder / stale)) stale = stale.parent_path();
  }
  for (const auto& [path, bytes] : files) {
    // A missing file compares unequal and is written; one with the same bytes is left untouched.
    if (Files::TryRead(folder / path) != bytes) Files::Write(folder / path, bytes);
  }
}

int CountRebuilt(const PackedBundles& bundles) {
  return static_cast<int>(std::ranges::count_if(bundles, [](const auto& entry) { return entry.second.rebuilt; }));
}

}  // namespace

Summary PackGame(const std::string& sourceFolder, const std::string& outputFolder, const Options& options) {
  const Files::Path updateFolder = Files::Path(outputFolder) / UpdateFolder;
  const GameSource game = GameSource::Scan(sourceFolder, outputFolder);
  // ServerFiles puts bundles in these same two places, so the folder of the last packing serves as
  // the cache for this one.
  const PackedBundles assets = PackBundles(game.assetBundles, updateFolder);
  const PackedBundles scripts = PackBundles(game.scriptBundles, updateFolder / ScriptFolder);
  if (options.checkAssets) CheckAssets(assets, sourceFolder);

  const Tree shared = SharedFiles(assets, scripts);
  // Both trees are built before their first use on disk: a bundle name that ServerFiles refuses
  // stops the packing with the output unchanged.
  const Tree served = ServerFiles(assets, scripts, shared);
  WriteTree(outputFolder, PackageFiles(game, assets, scripts, shared), PackageList);
  WriteTree(updateFolder, served, ServerList);
  return {static_cast<int>(assets.size()), static_cast<int>(scripts.size()),
          CountRebuilt(assets) + CountRebuilt(scripts), shared.at("version.txt")};
}

}  // namespace Halcyra::Pack
