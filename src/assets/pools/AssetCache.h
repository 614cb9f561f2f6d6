#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "assets/identity/AssetID.h"
#include "engine/object/Object.h"
#include "engine/tasks/Task.h"

namespace Halcyra {

struct AssetKind;
class PoolStrategy;

/// A pool's entry for one asset: loading at first, then loaded or failed. A loaded one holds a reference on its bundle.
class AssetCache : public std::enable_shared_from_this<AssetCache> {
 public:
  /// The loaded entries, by the instance id of their asset.
  using Lookup = std::unordered_map<int32_t, std::shared_ptr<AssetCache>>;

  AssetCache(const AssetKind& kind, AssetID assetID, std::weak_ptr<Lookup> lookup, float defaultReleaseAfterFree);

  /// Starts the load, and enters the asset in the lookup when it is there.
  void LoadObject(bool isSync);
  /// Takes the asset out of the lookup and gives its bundle back.
  void Unload();

  const AssetID& GetAssetID() const { return assetID; }
  const Vell::Ref<Vell::Object>& GetObject() const { return cachedObject; }
  bool HasLoaded() const { return static_cast<bool>(cachedObject); }
  /// Whether the asset was loaded and has since been destroyed behind the pool's back.
  bool IsLost() const { return cachedObject.IsSet() && !cachedObject; }
  /// Empty unless the load has failed.
  const std::string& Error() const { return error; }

  void Retain() { ++referenceCount; }
  void Release();
  /// Below 0 after too many releases.
  int ReferenceCount() const { return referenceCount; }

  /// On the kind's clock; -1 before the first release.
  float LastFreeTime() const { return lastFreeTime; }
  /// The seconds that it stays while unused: the default, unless the asset is a template with a `PoolStrategy`.
  float ReleaseAfterFree() const;
  void SetDefaultReleaseAfterFree(float seconds) { defaultReleaseAfterFree = seconds; }
  /// Whether that long has passed since the last release.
  bool IsDue() const { return Now() > lastFreeTime + ReleaseAfterFree(); }

 private:
  static Vell::Task LoadObjectImpl(std::shared_ptr<AssetCache> self, bool isSync);
  void Accept(const Vell::Ref<Vell::Object>& object);
  float Now() const;

  const AssetKind& kind;
  AssetID assetID;
  std::weak_ptr<Lookup> lookup;
  Vell::Ref<Vell::Object> cachedObject;
  Vell::Ref<PoolStrategy> poolStrategy;
  std::string error;
  int referenceCount = 0;
  float lastFreeTime = -1;
  float defaultReleaseAfterFree;
};

/// Waits until an entry has loaded or failed.
class WaitLoadCache : public Vell::Waitable {
 public:
  explicit WaitLoadCache(std::shared_ptr<AssetCache> cache) : cache(std::move(cache)) {}

  bool KeepWaiting() final;
  /// Empty unless the load has failed.
  const std::string& Error() const { return error; }
  const Vell::Ref<Vell::Object>& GetObject() const { return loadedObject; }

 private:
  std::shared_ptr<AssetCache> cache;
  Vell::Ref<Vell::Object> loadedObject;
  std::string error;
};

}  // namespace Halcyra
