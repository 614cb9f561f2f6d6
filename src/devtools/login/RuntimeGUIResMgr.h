#pragma once

#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {
class AssetBundle;
class AssetBundleManifest;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Vell

namespace Halcyra {

/// The developer bundle loader: fetches data bundles, with their dependencies, from the update address that the login
/// window got, and loads scenes and object templates from them. Its fetches hold the caller up, for at most the setting
/// `developerFetchTimeout` in seconds; a bundle reaches the disk only when its MD5 matches the server's list. Loaded
/// bundles stay loaded for the life of the process.
class RuntimeGUIResMgr final : public Vell::Singleton<RuntimeGUIResMgr> {
 public:
  static void Describe(Vell::TypeBuilder<RuntimeGUIResMgr>& type);

  ~RuntimeGUIResMgr();

  /// The server folder that bundles, their dependency manifest and "md5_list.txt" are fetched from; the login window
  /// sets it from the query answer.
  void SetUpdateUrl(std::string url) { updateUrl = std::move(url); }
  const std::string& UpdateUrl() const { return updateUrl; }
  /// Fetches the dependency manifest and the digest list.
  void Startup();
  /// Fetches the dependency manifest from the update address and keeps it; logs and keeps the old one when that fails.
  void RequestManifest();
  /// Fetches "md5_list.txt", the bundles' names and digests, and adds them to those known.
  void RequestMd5();
  /// The digest, which is also the version in file names; empty when the list has none.
  std::string GetAssetVersion(const std::string& bundleName) const;
  /// The packaged copy when there is one, else the cache's path; empty, with an error, for an unlisted bundle.
  std::string GetAssetPath(const std::string& bundleName) const;
  /// Where a downloaded bundle of that version lies: "<persistent data>/BundleCache/<name>-<version>".
  static std::string GetCachePath(const std::string& bundleName, const std::string& version);
  /// Where a packaged bundle of that version lies: "<data>/AssetBundle/<name>-<version>".
  static std::string GetStreamPath(const std::string& bundleName, const std::string& version);
  /// Downloads a listed bundle that is neither packaged nor cached, and keeps it only when its MD5 matches the list;
  /// logs any failure.
  void TryDownloadBundle(const std::string& bundleName);
  /// The bundle, loaded with its dependencies; none, with an error, when it cannot be had.
  Vell::Ref<Vell::AssetBundle> LoadAssetBundle(const std::string& bundleName);
  /// The object template itself, not an instance.
  Vell::Ref<Vell::GameObject> LoadPrefab(const std::string& bundleName, const std::string& assetName);
  /// Loads "scenes/map/<name>" and the scene in place of the loaded ones; half a second later the scene's "Main" gets
  /// the scene test driver.
  void LoadScene(const std::string& sceneName);

  const Vell::OrderedMap<std::string, std::string>& Md5Dic() const { return md5Dic; }
  bool HasManifest() const;

 private:
  friend class Vell::Singleton<RuntimeGUIResMgr>;
  RuntimeGUIResMgr() = default;

  /// The answer's bytes, or nothing after an error that names the address.
  std::optional<std::string> Fetch(const std::string& url) const;
  Vell::Ref<Vell::AssetBundle> LoadAndRecord(const std::string& bundleName);

  Vell::OrderedMap<std::string, Vell::Ref<Vell::AssetBundle>> bundleDic;
  Vell::Ref<Vell::AssetBundleManifest> manifest;
  std::string updateUrl;
  Vell::OrderedMap<std::string, std::string> md5Dic;
};

}  // namespace Halcyra
