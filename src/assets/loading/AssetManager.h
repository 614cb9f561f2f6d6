#pragma once

#include <optional>
#include <vector>

#include "assets/bundles/AssetBundleFileInfo.h"
#include "assets/bundles/Failure.h"
#include "assets/identity/AssetID.h"
#include "assets/loading/WaitLoadAsset.h"
#include "engine/base/Digest.h"
#include "engine/bundles/AssetBundleManifest.h"

namespace Halcyra {

class AssetBundleManager;
class WaitUpdateAssetBundle;

/// The way to everything in bundles. Nothing advances before `LoadLocalManifest`; what needs the manifest throws
/// without one. Each load takes one reference on its bundle, even when it fails: give it back with `UnloadAsseBundle`.
/// Scripts reach it as `AssetManager` or `Halcyra.AssetManager`, and may give an identity as its two names.
class AssetManager {
 public:
  static void Describe(Vell::TypeBuilder<AssetManager>& type);

  using Text = const std::string&;
  /// None stands for the manifest's.
  using Hash = const std::optional<Vell::Hash128>&;
  using Completion = Vell::Callback<void(Failure)>;
  using ObjectCallback = Vell::Callback<void(Vell::Ref<Vell::Object>)>;
  using UpdateDelegate =
      Vell::Callback<void(float progress, int downloadSpeed, int bytesDownloaded, int contentLength)>;

  /// The update server's bundle folder.
  static std::string DownloadingURL();
  static void SetDownloadingURL(Text value);
  /// Stands in for the hash when the remote manifest is fetched.
  static std::string AssetVersion();
  static void SetAssetVersion(Text value);
  /// Any version on the device will do, and nothing is downloaded for a load.
  static bool IgnoreHashCheck();
  static void SetIgnoreHashCheck(bool value);
  /// How many bundles load at a time, and how many downloads are written in a frame.
  static void SetAssetBundleLoadMaxCount(int loadCount, int writeCount);
  /// Raised with the address, for each attempt.
  static Vell::Event<Text>& DownloadStartEvent();
  static Vell::Event<Text>& DownloadFinishEvent();

  static std::string CachePath();
  static std::string LoadVersion();
  static void SaveVersion(Text version);
  static void ClearCache();
  static bool ExistedInStreaming(Text path);
  static bool IsVersionCached(Text bundle, Hash hash = std::nullopt);

  static Vell::Ref<Vell::AssetBundleManifest> Manifest();
  static bool HasManifest() { return static_cast<bool>(Manifest()); }
  /// Null, with a logged error, when the device has no such manifest bundle.
  static std::shared_ptr<WaitLoadAsset> LoadLocalManifest(Text name);
  /// Replaces the manifest with the server's, which also stays in the cache.
  static std::shared_ptr<WaitLoadAsset> LoadRemoteManifest(Text name);
  static void LoadRemoteManifest(Text name, const Completion& complete);
  static std::shared_ptr<WaitLoadFileInfo> LoadFileInfo();
  static void LoadFileInfo(const Vell::Callback<void(Failure, std::shared_ptr<AssetBundleFileInfo>)>& complete);
  static std::vector<std::string> GetDependBundles(Text bundle);
  /// The bundle and its dependencies, as far as the device lacks them.
  static std::vector<std::string> GetBundlesWithoutCached(Text bundle);

  /// Downloads into the cache, without loading.
  static std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(Text bundle, Hash hash = std::nullopt);
  static void UpdateBundle(Text bundle, Hash hash, const UpdateDelegate& update, const Completion& complete);

  // The immediate forms read the files at once, but finish in the next update like the others.
  // The callback forms log a failure, and call back in any case.
  static std::shared_ptr<WaitLoadObject> LoadObject(const AssetID& id, const Vell::Type& type);
  static std::shared_ptr<WaitLoadObject> LoadObjectSync(const AssetID& id, const Vell::Type& type);
  static void LoadObject(const AssetID& id, const Vell::Type& type, const ObjectCallback& complete);
  static void LoadObjectSync(const AssetID& id, const Vell::Type& type, const ObjectCallback& complete);
  static std::shared_ptr<WaitLoadLevel> LoadLevel(const AssetID& id, Vell::LoadSceneMode mode);
  static std::shared_ptr<WaitLoadLevel> LoadLevelSync(const AssetID& id, Vell::LoadSceneMode mode);
  static void LoadLevel(const AssetID& id, Vell::LoadSceneMode mode, const Vell::Action& complete,
                        const Vell::Callback<void(float)>& progress = {});
  static void LoadLevelSync(const AssetID& id, Vell::LoadSceneMode mode, const Vell::Action& complete);

  // Within the call, and from the device only.
  static Vell::Ref<Vell::AssetBundle> LoadBundleLocal(Text bundle);
  static Vell::Ref<Vell::Object> LoadObjectLocal(const AssetID& id, const Vell::Type& type);
  static std::vector<std::string> GetAssetsNamesInBundle(Text bundle, bool isFullName);

  /// False when the bundle is not in use.
  static bool UnloadAsseBundle(Text bundle);
  static void UnloadAllUnUsedAssetBundle();
  /// Fails the pending loads and forgets the manifest. Waiting for the result empties the bundle table.
  static std::shared_ptr<Vell::Waitable> Dispose();

  static void Update();
  static const AssetBundleManager& Bundles();
};

}  // namespace Halcyra
