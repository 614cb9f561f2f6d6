/*
 * Carries a load from waiting for its bundle to its end in the engine. `Update` is polled until
 * the bundle is ready or has failed, then calls `Start` once; from there `KeepWaiting` follows the
 * engine through `IsRunning`. A non-empty error ends the wait at either stage. The manifest load
 * differs in staying pending in `Update` until its object has arrived as well.
 */
#include "assets/loading/WaitLoadAsset.h"

#include <filesystem>

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/Failure.h"
#include "engine/base/Log.h"
#include "engine/bundles/AssetStore.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

bool WaitLoadAsset::Update(AssetBundleManager& bundles) {
  const AssetBundleManager::Item item = bundles.GetAssetBundle(assetBundleName);
  if (!item) {
    // No item yet, but still in use, means that the bundle is on its way; once it is not in use,
    // none will come.
    if (bundles.IsInUse(assetBundleName)) return true;
    Fail();
  } else if (!item->error.empty()) {
    error = item->error;
  } else {
    // From here `KeepWaiting` asks `IsRunning`, so `Start` must leave either something to follow
    // or an error.
    started = true;
    if (!Guarded([&] { Start(*item->bundle); })) Fail();
  }
  return false;
}

void WaitLoadObject::Start(AssetBundle& bundle) {
  if (!sync) {
    request = bundle.LoadAssetAsync(assetName, assetType);
    return;
  }
  try {
    assetObj = bundle.Store()->Load(assetName, assetType);
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return Miss(failure.what());
  }
  if (!assetObj) Miss(fmt::format("There is no {} '{}'", assetType.Name(), assetName));
}

// Without a request the load was immediate and ended in `Start`. A background miss is recorded
// only by the first poll after the request is done.
bool WaitLoadObject::IsRunning() {
  if (!request) return false;
  if (!request->IsDone()) return true;
  if (!request->Asset()) Miss(request->Error());
  return false;
}

// The flag tells a missing object from a failed bundle, which sets only the error.
void WaitLoadObject::Miss(std::string_view why) {
  assetMissing = true;
  Fail(why);
}

std::string WaitLoadObject::FailureText() const {
  return fmt::format("Load asset bundle {0}:{1} failed.", AssetBundleName(), assetName);
}

WaitLoadManifest::WaitLoadManifest(std::string bundleName)
    : WaitLoadObjectFull(std::move(bundleName), AssetBundleManifest::AssetName, TypeOf<AssetBundleManifest>()) {}

// `started` keeps later frames from calling `Start` again while the request runs.
bool WaitLoadManifest::Update(AssetBundleManager& bundles) {
  if (!started && WaitLoadObject::Update(bundles)) return true;
  if (Error().empty()) {
    // The qualified call asks about the request; this class's own `IsRunning` reports only whether
    // the manifest is installed.
    if (WaitLoadObject::IsRunning()) return true;
    const Ref<AssetBundleManifest> manifest = GetObject<AssetBundleManifest>();
    installed = Log::Assert(static_cast<bool>(manifest), "The manifest bundle holds no manifest");
    if (installed) {
      bundles.manifest = manifest;
    } else {
      Fail();
      // Left in the cache, such a file would come before the packaged manifest at every later start.
      bundles.DeleteCache(AssetBundleName());
    }
  }
  // Reached after success and failure alike, to give back the bundle that this load took.
  bundles.DestroyAsseBundle(AssetBundleName(), false);
  return false;
}

// Only the last extension goes: "maps/cave.v2.level" gives "cave.v2".
std::string WaitLoadLevel::LevelName(const std::string& scene) { return std::filesystem::path(scene).stem(); }

void WaitLoadLevel::Start(AssetBundle& /*bundle*/) {
  asyncOpt = SceneManager::LoadSceneAsync(LevelName(scene), loadMode);
  if (!asyncOpt) Fail();
}

// `asyncOpt` is set here, because a `Start` without one fails and `KeepWaiting` stops asking once
// there is an error.
bool WaitLoadLevel::IsRunning() {
  if (!asyncOpt->Error().empty()) Fail();
  return !asyncOpt->IsDone();
}

std::string WaitLoadLevel::FailureText() const {
  return fmt::format("Load Level {0}:{1} failed.", AssetBundleName(), scene);
}

void WaitLoadAsset::Describe(TypeBuilder<WaitLoadAsset>& type) {
  type.Unnamed()
      .Property("AssetBundleName", &WaitLoadAsset::AssetBundleName)
      // Nil while pending and after a success; otherwise why the object or scene did not load.
      .Property("Error", [](WaitLoadAsset& self) { return ToFailure(self.error); });
}

void WaitLoadObject::Describe(TypeBuilder<WaitLoadObject>& type) {
  type.Unnamed().Method("GetObject", [](WaitLoadObject& self) { return self.GetObject(); });
}

// `Request` is protected, so it is exposed from this class, through a reference of its own type.
void WaitLoadObjectFull::Describe(TypeBuilder<WaitLoadObjectFull>& type) {
  type.Unnamed().Property("Request", [](WaitLoadObjectFull& self) { return self.Request(); });
}

void WaitLoadObjectFullSync::Describe(TypeBuilder<WaitLoadObjectFullSync>& type) { type.Unnamed(); }

void WaitLoadLevelFull::Describe(TypeBuilder<WaitLoadLevelFull>& type) { type.Unnamed(); }

void WaitLoadLevelFullSync::Describe(TypeBuilder<WaitLoadLevelFullSync>& type) { type.Unnamed(); }

void WaitLoadLevel::Describe(TypeBuilder<WaitLoadLevel>& type) {
  type.Unnamed().Property("Progress", &WaitLoadLevel::Progress);
}

}  // namespace Halcyra
