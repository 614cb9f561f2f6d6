#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/AssetBundleLoader.h"
#include "engine/base/Callback.h"

namespace Halcyra {

/// The record of one bundle in use: queued, loading, loaded or failed.
///
/// A bundle holds one reference on everything it depends on, however indirectly, from its first request until it is
/// destroyed. Those references are not stored one by one: an item keeps links to the bundles it depends on directly,
/// and a bundle's count is its own references plus the number of items in use that reach it through links. So a long
/// chain of dependencies costs one link a bundle.
struct AssetBundleItem : std::enable_shared_from_this<AssetBundleItem> {
  using Link = std::weak_ptr<AssetBundleItem>;

  /// Seconds of game time that a bundle stays loaded without references.
  static constexpr float ReleaseDelayTime = 1;

  bool IsPending() const { return queued || wait; }
  /// Its load has ended without an error, yet it has no bundle: that was unloaded from elsewhere, as a restart does.
  bool IsVoid() const { return !IsPending() && !bundle && error.empty(); }
  bool IsUnused() const { return !IsPending() && !IsReferenced(); }

  /// The references held on it: its requests, and one for every item in use that depends on it.
  int RefCount() const { return refcount + HolderCount(); }
  /// What it depends on directly, in the manifest's order, and what a dependency that could not start depends on.
  const std::vector<Link>& Links() const { return dependencies; }
  /// The load whose result it takes at the next `CheckLoading`.
  void SetWaitLoadAssetBundle(std::shared_ptr<WaitLoadAssetBundle> value) { wait = std::move(value); }

  /// Takes the result once the load has ended. True when it is no longer loading.
  bool CheckLoading();
  void Retain();
  /// Gives back one reference; the count never goes below 0.
  void Release();
  /// Unloads the bundle and gives back its references on the dependencies.
  void Destroy(bool unloadAllLoadedObjects);
  /// Destroys it when it has been unused for long enough.
  bool Sweep();
  /// Leaves the table without giving back its references: those stay with what it depended on.
  void Abandon();

  /// Makes `dependency` one of the things this item holds, once.
  void LinkTo(const std::shared_ptr<AssetBundleItem>& dependency);
  /// Everything it reaches through links, nearest first and without itself: the bundles whose readiness it waits for.
  /// Stops when the visitor answers true.
  void Visit(Vell::FunctionRef<bool(const AssetBundleItem&)> visit) const;
  /// The items in use that reach it through links, without itself.
  int HolderCount() const;
  bool IsReferenced() const;
  /// Called once the references held on it may have changed under it, while its own count is below 0: keeps the
  /// count at 0 or above and dates the moment it reaches 0. False once its own count is back at 0 or above.
  bool Settle();

  std::string bundleName;
  Vell::Ref<Vell::AssetBundle> bundle;
  std::string error;  ///< Its own, or a dependency's.
  std::vector<Link> dependencies;
  std::vector<Link> dependents;  ///< The items in use that link to it.
  std::shared_ptr<WaitLoadAssetBundle> wait;
  bool queued = false;
  /// Its requests less its releases. A release beyond them takes a reference that a dependent holds, so it may fall
  /// below 0, down to minus the number of holders.
  int refcount = 0;
  int settledCount = 0;  ///< The whole count when last settled.
  double lastFreeTime = 0;
};

}  // namespace Halcyra
