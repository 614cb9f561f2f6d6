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
  /// Raised with the address when each attempt ends, whether it succeeded or failed and is tried again.
  static Vell::Event<Text>& DownloadFinishEvent();

  /// The folder that downloaded bundles and the version file go in, "AssetCache" under the persistent data folder;
  /// made when first asked for.
  static std::string CachePath();
  /// The version text saved in the cache, or else the one packaged with the game. Throws when neither exists.
  static std::string LoadVersion();
  /// Writes the version text into the cache, where `LoadVersion` finds it first from then on.
  static void SaveVersion(Text version);
  /// Deletes the cache folder with every downloaded bundle and the saved version; packaged bundles stay.
  static void ClearCache();
  /// Whether the game's package holds that file, a path within the packaged data such as "AssetBundle/version.txt";
  /// either slash will do.
  static bool ExistedInStreaming(Text path);
  /// Whether that version of the bundle is on the device, downloaded or packaged. Without a hash, the manifest's;
  /// throws when there is no manifest then.
  static bool IsVersionCached(Text bundle, Hash hash = std::nullopt);

  /// The bundle manifest in use, or nil before `LoadLocalManifest` has finished and after `Dispose`.
  static Vell::Ref<Vell::AssetBundleManifest> Manifest();
  /// Whether there is a manifest, so that loads can start.
  static bool HasManifest() { return static_cast<bool>(Manifest()); }
  /// Null, with a logged error, when the device has no such manifest bundle.
  static std::shared_ptr<WaitLoadAsset> LoadLocalManifest(Text name);
  /// Replaces the manifest with the server's, which also stays in the cache.
  static std::shared_ptr<WaitLoadAsset> LoadRemoteManifest(Text name);
  /// The same, calling back once it is done with nil or the error.
  static void LoadRemoteManifest(Text name, const Completion& complete);
  /// Fetches the update server's "file_info.txt", the sizes of its files, once; later calls join that fetch or
  /// finish at once. `DownloadingURL` must be set first.
  static std::shared_ptr<WaitLoadFileInfo> LoadFileInfo();
  /// The same, calling back with nil or the error, and the table.
  static void LoadFileInfo(const Vell::Callback<void(Failure, std::shared_ptr<AssetBundleFileInfo>)>& complete);
  /// Every bundle that the bundle needs, however indirectly, the nearest first, without the bundle itself. Throws
  /// without a manifest.
  static std::vector<std::string> GetDependBundles(Text bundle);
  /// The bundle and its dependencies, as far as the device lacks them.
  static std::vector<std::string> GetBundlesWithoutCached(Text bundle);

  /// Downloads into the cache, without loading.
  static std::shared_ptr<WaitUpdateAssetBundle> UpdateBundle(Text bundle, Hash hash = std::nullopt);
  /// The same, calling `update` every frame with the progress from 0 to 1, bytes a second, bytes so far and 0, then
  /// `complete` with nil or the error.
  static void UpdateBundle(Text bundle, Hash hash, const UpdateDelegate& update, const Completion& complete);

  // The immediate forms read the files at once, but finish in the next update like the others.
  // The callback forms log a failure, and call back in any case.
  /// Loads an object of that class from its bundle, downloading the bundle and its dependencies first when the
  /// device lacks them; the object itself loads in the background.
  static std::shared_ptr<WaitLoadObject> LoadObject(const AssetID& id, const Vell::Type& type);
  /// Like `LoadObject`, but the object is read within the frame in which its bundle is ready.
  static std::shared_ptr<WaitLoadObject> LoadObjectSync(const AssetID& id, const Vell::Type& type);
  /// Loads an object in the background and calls back with it, or with nil when it failed.
  static void LoadObject(const AssetID& id, const Vell::Type& type, const ObjectCallback& complete);
  /// Loads an object at once when its bundle is ready and calls back with it, or with nil when it failed.
  static void LoadObjectSync(const AssetID& id, const Vell::Type& type, const ObjectCallback& complete);
  /// Loads a scene from its bundle, downloading what the device lacks, and opens it in the background; `mode` says
  /// whether it replaces the open scenes or joins them.
  static std::shared_ptr<WaitLoadLevel> LoadLevel(const AssetID& id, Vell::LoadSceneMode mode);
  /// Like `LoadLevel`, but the scene opens within the frame in which its bundle is ready.
  static std::shared_ptr<WaitLoadLevel> LoadLevelSync(const AssetID& id, Vell::LoadSceneMode mode);
  /// Opens a scene in the background, calling `progress` every frame with 0 to 1 and `complete` at the end, also
  /// after a failure. `progress` may be nil.
  static void LoadLevel(const AssetID& id, Vell::LoadSceneMode mode, const Vell::Action& complete,
                        const Vell::Callback<void(float)>& progress = {});
  /// Opens a scene at once when its bundle is ready, and calls `complete` at the end, also after a failure.
  static void LoadLevelSync(const AssetID& id, Vell::LoadSceneMode mode, const Vell::Action& complete);

  // Within the call, and from the device only.
  /// Loads the bundle from the device within the call, taking a reference; nil when the device lacks it or it is
  /// still loading.
  static Vell::Ref<Vell::AssetBundle> LoadBundleLocal(Text bundle);
  /// Loads an object from a bundle on the device within the call; nil when the bundle or the object is missing.
  static Vell::Ref<Vell::Object> LoadObjectLocal(const AssetID& id, const Vell::Type& type);
  /// The names of the assets in a bundle on the device, loaded within the call: full paths with `isFullName`, else
  /// the part after the last "/". Empty when the bundle cannot be loaded.
  static std::vector<std::string> GetAssetsNamesInBundle(Text bundle, bool isFullName);

  /// False when the bundle is not in use.
  static bool UnloadAsseBundle(Text bundle);
  /// Unloads every loaded bundle that nothing holds a reference to any longer, with the assets loaded from it.
  static void UnloadAllUnUsedAssetBundle();
  /// Fails the pending loads and forgets the manifest. Waiting for the result empties the bundle table.
  static std::shared_ptr<Vell::Waitable> Dispose();

  /// Advances downloads, bundle loads and pending loads by a frame. `LoadLocalManifest` hooks it to the frame loop,
  /// so scripts need not call it.
  static void Update();
  static const AssetBundleManager& Bundles();
};

}  // namespace Halcyra
