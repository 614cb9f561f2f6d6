/*
 * Gives scripts and engine code static access to asset bundles: manifests, downloads, and the
 * loading of objects and levels. All state sits in one Facade. A load takes a reference on its
 * bundle, joins a pending list and is advanced by Update once a frame until it reports that it is
 * done. The variants with a callback start the same load and wait for it in a coroutine.
 * LoadLocalManifest comes first, because it starts the frame listener; the object from Dispose
 * stops that listener again.
 */
#include "assets/loading/AssetManager.h"

#include "assets/bundles/AssetBundleManager.h"
#include "core/logging/LogSystem.h"
#include "core/scheduler/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

using Text = AssetManager::Text;

const Logger& logger = LogSystem::GetLogger("AssetManager");

struct Facade : Singleton<Facade> {
  Facade() {
    // A size below zero counts as 0. Cast directly, -1 would become 18446744073709551615.
    bundleLoader.ListedSize = [this](const std::string& name) -> uint64_t {
      return fileInfo->Loaded() ? static_cast<uint64_t>(std::max(0, fileInfo->GetSize(name))) : 0;
    };
  }

  /// Takes the load's reference on its bundle; the load is pending from then on, or has failed.
  template <class Load>
  std::shared_ptr<Load> Begin(std::shared_ptr<Load> load, bool sync) {
    if (bundleManager.LoadAssetBundleInternal(load->AssetBundleName(), sync)) {
      progressWaitings.push_back(load);
    } else {
      // A load that could not start is still returned, so callers find the reason in its Error as
      // with a later failure. It never joins the pending list.
      load->Fail(bundleManager.StartFailure());
    }
    return load;
  }

  // A given hash needs no manifest; only without one is the manifest required and asked.
  Hash128 HashOf(Text bundle, AssetManager::Hash given) const {
    return given ? *given : bundleManager.RequireManifest().BundleHash(bundle);
  }

  AssetBundleCache bundleCache;
  AssetBundleDownloader bundleDownloader;
  // The order of these members matters: the loader is built on the cache and the downloader, and
  // the manager on the loader. Destruction runs the other way, so none outlives what it refers to.
  AssetBundleLoader bundleLoader{bundleCache, bundleDownloader};
  AssetBundleManager bundleManager{bundleLoader};
  std::shared_ptr<AssetBundleFileInfo> fileInfo = std::make_shared<AssetBundleFileInfo>();
  // Loads in the order started, each kept alive here until its Update returns false or Dispose
  // fails it.
  std::vector<std::shared_ptr<WaitLoadAsset>> progressWaitings;
  // Empty while no frame listener drives Update, which is how LoadLocalManifest knows whether to
  // add one.
  Subscription updateHandle;
  bool isUseObb = false;
};

Facade& The() { return Facade::Instance(); }

// The second half of Dispose, done inside the poll: whoever calls Dispose has to wait for this
// object, or the listener keeps running and UnloadAll is not reached.
class WaitDispose final : public Waitable {
 public:
  bool KeepWaiting() override {
    // Bundles in flight only advance through Update, so the listener must stay until none is
    // loading. Once finished, later polls answer false at once and do not unload again, even if
    // new loads have begun since.
    if (finished || The().bundleManager.HasLoadingBundles()) return !finished;
    finished = true;
    The().updateHandle.Reset();
    The().bundleManager.UnloadAll();
    return false;
  }

 private:
  bool finished = false;
};

// The parameters are taken by value because the coroutine outlives the call that started it; its
// own copy keeps the waitable alive.
Task Await(std::shared_ptr<Waitable> wait, Action everyFrame, Action then) {
  Subscription reporting = Scheduler::AddFrameListener(everyFrame);
  co_await Wait::For(wait);
  // Stopped before the completion runs, so no progress report can follow it.
  reporting.Reset();
  then();
}

void WhenDone(std::shared_ptr<Waitable> wait, Action then, Action everyFrame = {}) {
  Scheduler::RunCoroutine(Await(std::move(wait), std::move(everyFrame), std::move(then)));
}

// The completion takes no argument and also runs after a failure, which shows only in the log.
void WhenLoaded(const std::shared_ptr<WaitLoadAsset>& load, const Action& then, Action everyFrame = {}) {
  const auto report = [load, then] {
    if (!load->Error().empty()) logger.LogError(load->Error());
    then();
  };
  WhenDone(load, report, std::move(everyFrame));
}

/// An object that its bundle lacks is answered with none and no log line; the engine has logged a faulty file.
void Deliver(const std::shared_ptr<WaitLoadObject>& load, const AssetManager::ObjectCallback& complete) {
  const auto report = [load, complete] {
    if (!load->Error().empty() && !load->AssetMissing()) logger.LogError(load->Error());
    complete(load->GetObject());
  };
  WhenDone(load, report);
}

/// Binds a load twice: with an identity, and with its two names.
template <class Result, class... Rest>
struct Load {
  // Result and Rest spell out the full signature, which picks one overload of a name such as
  // LoadObject; its address alone would be ambiguous. Any defaults fill the last parameters of
  // both bindings.
  template <Result (*Function)(const AssetID&, Rest...), class... Defaults>
  static void Bind(TypeBuilder<AssetManager>& type, std::string_view name, const Defaults&... defaults) {
    // Function is a template argument, so the lambda needs no capture to call it.
    const auto byNames = [](Text bundle, Text asset, Rest... rest) {
      return Function(AssetID(bundle, asset), rest...);
    };
    type.Static(name, Function, defaults...).Static(name, byNames, defaults...);
  }
};

}  // namespace

std::string AssetManager::DownloadingURL() { return The().bundleLoader.DownloadingURL; }

void AssetManager::SetDownloadingURL(Text value) { The().bundleLoader.DownloadingURL = value; }

std::string AssetManager::AssetVersion() { return The().bundleLoader.AssetVersion; }

void AssetManager::SetAssetVersion(Text value) { The().bundleLoader.AssetVersion = value; }

bool AssetManager::IgnoreHashCheck() { return The().bundleLoader.IgnoreHashCheck; }

void AssetManager::SetIgnoreHashCheck(bool value) { The().bundleLoader.IgnoreHashCheck = value; }

// The two limits go to different places: the first caps the bundles loading at once, the second
// the downloader's writes.
void AssetManager::SetAssetBundleLoadMaxCount(int loadCount, int writeCount) {
  The().bundleManager.SetMaxLoadingCount(loadCount);
  The().bundleDownloader.SetMaxWriteCountLimit(writeCount);
}

Event<Text>& AssetManager::DownloadStartEvent() { return The().bundleDownloader.DownloadStartEvent; }

Event<Text>& AssetManager::DownloadFinishEvent() { return The().bundleDownloader.DownloadFinishEvent; }

std::string AssetManager::CachePath() { return The().bundleCache.CachePath(); }

std::string AssetManager::LoadVersion() { return The().bundleCache.LoadVersion(); }

void AssetManager::SaveVersion(Text version) { The().bundleCache.SaveVersion(version); }

void AssetManager::ClearCache() { The().bundleCache.ClearCache(); }

bool AssetManager::ExistedInStreaming(Text path) { return The().bundleCache.ExistedInStreaming(path); }

// Without a hash this asks about the version in the manifest, so one must be loaded by then.
bool AssetManager::IsVersionCached(Text bundle, Hash hash) {
  return The().bundleCache.IsVersionCached(bundle, The().HashOf(bundle, hash));
}

// Dispose sets this back to null.
Ref<AssetBundleManifest> AssetManager::Manifest() { return The().bundleManager.manifest; }

std::shared_ptr<WaitLoadAsset> AssetManager::LoadLocalManifest(Text name) {
  // Tested first, so that loading a manifest again does not add a second listener and run Update
  // twice a frame. The listener stays even if the load below fails.
  if (!The().updateHandle) The().updateHandle = Scheduler::AddFrameListener(&Update);
  if (!The().bundleManager.LoadLocalManifest(name)) {
    logger.LogError("Can not load local manifest: {0}", name);
    // Null, unlike the other loads, which return a waitable that carries its error; callers must
    // test for it.
    return nullptr;
  }
  return The().progressWaitings.emplace_back(std::make_shared<WaitLoadManifest>(name));
}

// Adds no frame listener, so the wait only advances if LoadLocalManifest was called before or the
// caller runs Update itself.
std::shared_ptr<WaitLoadAsset> AssetManager::LoadRemoteManifest(Text name) {
  The().bundleManager.LoadRemoteManifest(name);
  return The().progressWaitings.emplace_back(std::make_shared<WaitLoadManifest>(name));
}

void AssetManager::LoadRemoteManifest(Text name, const Completion& complete) {
  const auto load = LoadRemoteManifest(name);
  WhenDone(load, [load, complete] { complete(ToFailure(load->Error())); });
}

// The address is built from DownloadingURL, which therefore has to be set before this call.
std::shared_ptr<WaitLoadFileInfo> AssetManager::LoadFileInfo() {
  Log::Assert(!DownloadingURL().empty(), "DownloadingURL is empty");
  return The().fileInfo->Load(The().bundleLoader.FileAddress("file_info.txt"));
}

void AssetManager::LoadFileInfo(const Callback<void(Failure, std::shared_ptr<AssetBundleFileInfo>)>& complete) {
  const auto load = LoadFileInfo();
  WhenDone(load, [load, complete] { complete(ToFailure(load->Error()), load->FileInfo()); });
}

std::vector<std::string> AssetManager::GetDependBundles(Text bundle) {
  return Bundles().RequireManifest().AllDependencies(bundle);
}

std::vector<std::string> AssetManager::GetBundlesWithoutCached(Text bundle) {
  return Bundles().GetBundlesWithoutCached(bundle);
}

std::shared_ptr<WaitUpdateAssetBundle> AssetManager::UpdateBundle(Text bundle, Hash hash) {
  return The().bundleLoader.UpdateBundle(bundle, The().HashOf(bundle, hash));
}

void AssetManager::UpdateBundle(Text bundle, Hash hash, const UpdateDelegate& update, const Completion& complete) {
  const auto download = UpdateBundle(bundle, hash);
  const auto finish = [download, complete] { complete(ToFailure(download->Error())); };
  // A download that failed at the start is reported within this call and without any progress.
  // Otherwise the completion comes from the coroutine, after progress reports on the frames
  // between.
  if (!download->Error().empty()) return finish();
  WhenDone(download, finish, [download, update] {
    update(download->Progress(), download->DownloadSpeed(), download->BytesDownloaded(), download->ContentLength());
  });
}

std::shared_ptr<WaitLoadObject> AssetManager::LoadObject(const AssetID& id, const Type& type) {
  return The().Begin(std::make_shared<WaitLoadObjectFull>(id.BundleName(), id.AssetName(), type), false);
}

// Differs from LoadObject in the kind of load and in the flag for the bundle, but joins the same
// pending list, so Update drives this one too.
std::shared_ptr<WaitLoadObject> AssetManager::LoadObjectSync(const AssetID& id, const Type& type) {
  return The().Begin(std::make_shared<WaitLoadObjectFullSync>(id.BundleName(), id.AssetName(), type), true);
}

void AssetManager::LoadObject(const AssetID& id, const Type& type, const ObjectCallback& complete) {
  Deliver(LoadObject(id, type), complete);
}

void AssetManager::LoadObjectSync(const AssetID& id, const Type& type, const ObjectCallback& complete) {
  Deliver(LoadObjectSync(id, type), complete);
}

std::shared_ptr<WaitLoadLevel> AssetManager::LoadLevel(const AssetID& id, LoadSceneMode mode) {
  return The().Begin(std::make_shared<WaitLoadLevelFull>(id.BundleName(), id.AssetName(), mode), false);
}

std::shared_ptr<WaitLoadLevel> AssetManager::LoadLevelSync(const AssetID& id, LoadSceneMode mode) {
  return The().Begin(std::make_shared<WaitLoadLevelFullSync>(id.BundleName(), id.AssetName(), mode), true);
}

// Progress is reported by the frame listener while the wait lasts; the completion follows on
// success and failure alike.
void AssetManager::LoadLevel(const AssetID& id, LoadSceneMode mode, const Action& complete,
                             const Callback<void(float)>& progress) {
  const auto load = LoadLevel(id, mode);
  WhenLoaded(load, complete, [load, progress] { progress(load->Progress()); });
}

void AssetManager::LoadLevelSync(const AssetID& id, LoadSceneMode mode, const Action& complete) {
  WhenLoaded(LoadLevelSync(id, mode), complete);
}

// Bypasses the pending list and returns the bundle directly, so it does not depend on Update. The
// other functions that load locally build on it.
Ref<AssetBundle> AssetManager::LoadBundleLocal(Text bundle) { return The().bundleManager.LoadAssetBundleSync(bundle); }

Ref<Object> AssetManager::LoadObjectLocal(const AssetID& id, const Type& type) {
  const Ref<AssetBundle> bundle = LoadBundleLocal(id.BundleName());
  // Null stands both for a bundle that could not be loaded and for an asset that it did not yield.
  return bundle ? bundle->LoadAsset(id.AssetName(), type) : nullptr;
}

std::vector<std::string> AssetManager::GetAssetsNamesInBundle(Text bundle, bool isFullName) {
  const Ref<AssetBundle> loaded = LoadBundleLocal(bundle);
  if (!loaded) return {};
  std::vector<std::string> names = loaded->AssetNames();
  // Cuts everything up to the last slash unless full names are wanted: in "assets/ui/icon.png" it
  // is at 9, so 10 characters go and "icon.png" is left. Without a slash, npos + 1 wraps to 0 and
  // nothing is cut.
  for (std::string& name : names) name.erase(0, isFullName ? 0 : name.rfind('/') + 1);
  return names;
}

bool AssetManager::UnloadAsseBundle(Text bundle) {
  // Without a facade there is no bundle to give back, so the answer is false and The is not
  // called, which could otherwise create one just for this.
  return Facade::Existing() && The().bundleManager.UnloadAsseBundle(bundle);
}

void AssetManager::UnloadAllUnUsedAssetBundle() { The().bundleManager.UnloadAllUnusedAssetBundle(); }

std::shared_ptr<Waitable> AssetManager::Dispose() {
  The().bundleLoader.Dispose();
  The().bundleManager.manifest = nullptr;
  // The list is emptied before the first Fail, so a load started in response joins a fresh list
  // instead of changing the one being walked. Loads that were pending end here as failed, which
  // releases those who wait for them.
  for (const auto& pending : std::exchange(The().progressWaitings, {})) pending->Fail();
  return std::make_shared<WaitDispose>();
}

// The loader and the manager go first, so that the loads below see the bundles as they stand in
// this frame.
void AssetManager::Update() {
  Facade& facade = The();
  facade.bundleLoader.Update();
  facade.bundleManager.Update();

  // Loading an asset may run code that starts further loads; those come after the ones still pending.
  std::vector<std::shared_ptr<WaitLoadAsset>> pending = std::exchange(facade.progressWaitings, {});
  std::erase_if(pending, [&](const auto& load) { return !load->Update(facade.bundleManager); });
  // Survivors go back in front. If A, B and C were pending and B finishes while starting D, the
  // list becomes A, C, D.
  facade.progressWaitings.insert(facade.progressWaitings.begin(), pending.begin(), pending.end());
}

const AssetBundleManager& AssetManager::Bundles() { return The().bundleManager; }

void AssetManager::Describe(TypeBuilder<AssetManager>& type) {
  using FileInfoCallback = Callback<void(Failure, std::shared_ptr<AssetBundleFileInfo>)>;
  // Names with several overloads are bound through lambdas, since each lambda has just one
  // signature. The UpdateBundle overload without a hash passes nullopt, which makes HashOf take
  // the manifest's.
  type.Alias("Halcyra.AssetManager")
      .StaticProperty("CachePath", &CachePath)
      .StaticProperty("DownloadingURL", &DownloadingURL, &SetDownloadingURL)
      .StaticProperty("AssetVersion", &AssetVersion, &SetAssetVersion)
      .StaticProperty("IgnoreHashCheck", &IgnoreHashCheck, &SetIgnoreHashCheck)
      .StaticProperty(
          "ActiveVariants", [] { return Bundles().activeVariants; },
          [](std::vector<std::string> names) { The().bundleManager.activeVariants = std::move(names); })
      .StaticProperty("Manifest", &Manifest)
      .StaticProperty("HasManifest", &HasManifest)
      // How many bundles the table holds: queued, loading, loaded or failed, each until its last reference is given
      // back.
      .StaticProperty("BundleCount", [] { return Bundles().Count(); })
      .StaticProperty("DownloadStartEvent", &DownloadStartEvent)
      .StaticProperty("DownloadFinishEvent", &DownloadFinishEvent)
      // A flag that scripts keep here for whether the game's data comes from an expansion file; false at start. The
      // loading itself does not read it.
      .Static("SetIsUseOBB", [](bool value) { The().isUseObb = value; })
      // What `SetIsUseOBB` last set; false at start.
      .Static("GetIsUseOBB", [] { return The().isUseObb; })
      .Static("SetAssetBundleLoadMaxCount", &SetAssetBundleLoadMaxCount)
      .Static("LoadVersion", &LoadVersion)
      .Static("SaveVersion", &SaveVersion)
      .Static("ClearCache", &ClearCache)
      .Static("ExistedInStreaming", &ExistedInStreaming)
      .Static("IsVersionCached", &IsVersionCached)
      .Static("LoadLocalManifest", &LoadLocalManifest)
      .Static("LoadRemoteManifest", [](Text name) { return LoadRemoteManifest(name); })
      .Static("LoadRemoteManifest", [](Text name, const Completion& complete) { LoadRemoteManifest(name, complete); })
      .Static("LoadFileInfo", [] { return LoadFileInfo(); })
      .Static("LoadFileInfo", [](const FileInfoCallback& complete) { LoadFileInfo(complete); })
      .Static("GetDependBundles", &GetDependBundles)
      .Static("GetBundlesWithoutCached", &GetBundlesWithoutCached)
      .Static("UpdateBundle", [](Text bundle, Hash hash) { return UpdateBundle(bundle, hash); })
      .Static("UpdateBundle", [](Text bundle, const UpdateDelegate& update,
                                 const Completion& complete) { UpdateBundle(bundle, std::nullopt, update, complete); })
      .Static("UpdateBundle", [](Text bundle, Hash128 hash, const UpdateDelegate& update,
                                 const Completion& complete) { UpdateBundle(bundle, hash, update, complete); })
      .Static("LoadBundleLocal", &LoadBundleLocal)
      .Static("GetAssetsNamesInBundle", &GetAssetsNamesInBundle)
      .Static("UnloadAsseBundle", &UnloadAsseBundle)
      .Static("UnloadAllUnUsedAssetBundle", &UnloadAllUnUsedAssetBundle)
      .Static("Update", &Update)
      .Static("Dispose", &Dispose);

  using ObjectWait = Load<std::shared_ptr<WaitLoadObject>, const Type&>;
  using ObjectCall = Load<void, const Type&, const ObjectCallback&>;
  using LevelWait = Load<std::shared_ptr<WaitLoadLevel>, LoadSceneMode>;
  // Each Bind adds two script overloads, one taking an AssetID and one taking the bundle and asset
  // names. The waitable and callback forms share a script name and differ only in their
  // parameters.
  ObjectWait::Bind<&LoadObject>(type, "LoadObject");
  ObjectCall::Bind<&LoadObject>(type, "LoadObject");
  ObjectWait::Bind<&LoadObjectSync>(type, "LoadObjectSync");
  ObjectCall::Bind<&LoadObjectSync>(type, "LoadObjectSync");
  Load<Ref<Object>, const Type&>::Bind<&LoadObjectLocal>(type, "LoadObjectLocal");
  LevelWait::Bind<&LoadLevel>(type, "LoadLevel");
  // The nullptr is the default for the last parameter, so scripts may leave out the progress
  // callback.
  Load<void, LoadSceneMode, const Action&, const Callback<void(float)>&>::Bind<&LoadLevel>(type, "LoadLevel", nullptr);
  LevelWait::Bind<&LoadLevelSync>(type, "LoadLevelSync");
  Load<void, LoadSceneMode, const Action&>::Bind<&LoadLevelSync>(type, "LoadLevelSync");
}

}  // namespace Halcyra
