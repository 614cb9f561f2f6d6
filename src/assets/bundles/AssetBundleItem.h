#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/AssetBundleLoader.h"

namespace Halcyra {

/// The record of one bundle in use: queued, loading, loaded or failed.
struct AssetBundleItem {
  /// Seconds of game time that a bundle stays loaded without references.
  static constexpr float ReleaseDelayTime = 1;

  bool IsPending() const { return queued || wait; }
  /// Its load has ended without an error, yet it has no bundle: that was unloaded from elsewhere, as a restart does.
  bool IsVoid() const { return !IsPending() && !bundle && error.empty(); }
  bool IsUnused() const { return refcount <= 0 && !IsPending(); }

  /// The references held on it.
  int RefCount() const { return refcount; }
  /// One slot per dependency, in the manifest's order; an empty one where that dependency could not start.
  const std::vector<std::weak_ptr<AssetBundleItem>>& Dependencies() const { return dependencies; }
  /// The load whose result it takes at the next `CheckLoading`.
  void SetWaitLoadAssetBundle(std::shared_ptr<WaitLoadAssetBundle> value) { wait = std::move(value); }

  /// Takes the result once the load has ended. True when it is no longer loading.
  bool CheckLoading();
  void Retain() { ++refcount; }
  void Release();
  /// Unloads the bundle and gives back its references on the dependencies.
  void Destroy(bool unloadAllLoadedObjects);
  /// Destroys it when it has been unused for long enough.
  bool Sweep();

  std::string bundleName;
  Vell::Ref<Vell::AssetBundle> bundle;
  std::string error;  ///< Its own, or a dependency's.
  std::vector<std::weak_ptr<AssetBundleItem>> dependencies;
  std::shared_ptr<WaitLoadAssetBundle> wait;
  bool queued = false;
  int refcount = 0;
  double lastFreeTime = 0;
};

}  // namespace Halcyra
