#include "assets/bundles/AssetBundleItem.h"

#include "engine/application/Time.h"

namespace Halcyra {

using namespace Vell;

bool AssetBundleItem::CheckLoading() {
  if (!wait) return true;
  if (wait->KeepWaiting()) return false;
  error = wait->Error();
  bundle = wait->Bundle();
  wait = nullptr;
  return true;
}

void AssetBundleItem::Release() {
  if (refcount > 0 && --refcount == 0) lastFreeTime = Time::PreciseGameTime();
}

void AssetBundleItem::Destroy(bool unloadAllLoadedObjects) {
  CheckLoading();
  queued = false;
  if (bundle) bundle->Unload(unloadAllLoadedObjects);
  for (const auto& slot : std::exchange(dependencies, {})) {
    if (const auto dependency = slot.lock()) dependency->Release();
  }
}

bool AssetBundleItem::Sweep() {
  if (!IsUnused() || Time::PreciseGameTime() < lastFreeTime + ReleaseDelayTime) return false;
  Destroy(true);
  return true;
}

}  // namespace Halcyra
