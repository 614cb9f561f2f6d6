#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/object/Ref.h"
#include "lua/FileReader.h"

namespace Vell {
class AssetBundle;
}

namespace Qelua {
class LuaState;
class LuaTable;
}  // namespace Qelua

namespace Halcyra {

/// Gives a Lua state its scripts: from the script bundles, downloaded ones before packaged ones, or from loose files
/// in a developer run.
class LuaBundleLoader final : public Qelua::FileReader {
 public:
  /// The script manifest, below the cache folder and below the package's bundle folder.
  static constexpr const char* ManifestPath = "LuaAssetBundle/LuaAssetBundle.lua";

  /// The key of a script, which is also its asset's name in its bundle.
  static std::string GetLuaFileFullPath(std::string_view fileName);
  /// Would read the table of alias paths; this client ships none, so the table stays empty and switched off.
  void LoadAliasResPathMap() {}
  /// The path that stands in for a packaged path: itself, unless an alias table is loaded and names it.
  std::string GetAliasResPath(const std::string& path) const;

  /// Registers every script of the manifest. Throws, naming it, when the manifest is missing or malformed.
  void SetupLuaLoader(Qelua::LuaState& state);
  /// Notes which bundle file holds a script key. The first registration of a key holds.
  void AddLuaBundle(std::string_view luaFile, const std::string& luaBundle);
  /// Points a script at another bundle file; neither that nor the former one is kept loaded from then on.
  void OverrideLuaBundle(std::string_view fileName, const std::string& bundleName);
  bool IsLuaFileExist(std::string_view fileName) const { return lookup.contains(GetLuaFileFullPath(fileName)); }

  std::optional<std::string> ReadFile(const std::string& fileName) override;
  /// Nothing, with a logged error, when the script cannot be had.
  std::optional<std::string> ReadAssetBundleFile(const std::string& fileName);

  /// Unloads the bundles that reads have left loaded.
  void PruneLuaBundles();

 private:
  /// Its path and its text.
  std::pair<std::string, std::string> ReadManifest() const;
  /// Registers every script of every script bundle that the manifest names.
  void ReadLookup(Qelua::LuaState& state);
  void RegisterBundle(const std::string& name, const Qelua::LuaTable& info);
  Vell::Ref<Vell::AssetBundle> OpenBundle(const std::string& path, const std::string& fileName);
  void StopKeeping(const std::string& path);

  std::unordered_map<std::string, std::string> lookup;  ///< From script key to bundle file.
  std::unordered_map<std::string, Vell::Ref<Vell::AssetBundle>> assetBundleDict;
  std::unordered_set<std::string> notSaveBundleMap;
  std::unordered_map<std::string, Vell::Hash128> downloadedHashes;  ///< What the manifest promises, by bundle file.
  std::unordered_map<std::string, std::string> resAliasPathMap;     ///< From packaged path to the path to read.
  bool isLoadAliasResPath = false;
};

}  // namespace Halcyra
