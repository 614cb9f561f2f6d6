/*
 * Holds one asset and at most one count on it in its pool. `isRetained` records whether that count
 * was taken, so that each successful `Retain` is matched by no more than one release.
 */
#include "assets/references/AssetReference.h"

#include <type_traits>
#include <utility>

#include "assets/pools/Pools.h"
#include "assets/references/ReferenceDict.h"

namespace Halcyra {

template <class Asset, class Pool>
AssetReference<Asset, Pool>::~AssetReference() {
  TryRelease(true);
}

template <class Asset, class Pool>
void AssetReference<Asset, Pool>::Set(const Vell::Ref<Asset>& value) {
  if (value.Cell() == asset.Cell()) return;
  TryRelease(false);
  asset = value;
  TryRetain();
}

template <class Asset, class Pool>
void AssetReference<Asset, Pool>::TryRetain() {
  if (asset && !isRetained) isRetained = Pool::Instance().Retain(asset);
}

template <class Asset, class Pool>
void AssetReference<Asset, Pool>::TryRelease(bool finalized) {
  // The flag is cleared first, so a repeated call does nothing. An asset destroyed meanwhile is
  // not given back.
  const bool counted = std::exchange(isRetained, false) && asset;
  if (!counted) return;
  if (!finalized) {
    Pool::Instance().Free(asset);
  } else if constexpr (std::is_same_v<Asset, Vell::Sprite>) {
    ReferenceDict::ReleaseSprite(asset);
  } else {
    ReferenceDict::ReleasePrefab(asset);
  }
}

// The members are defined in this file, so each pair in use must be instantiated here to link.
template class AssetReference<Vell::Sprite, SpritePool>;
template class AssetReference<Vell::GameObject, PrefabPool>;

}  // namespace Halcyra
