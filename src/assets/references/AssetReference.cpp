#include "assets/references/AssetReference.h"

#include "assets/pools/Pools.h"
#include "assets/references/ReferenceDict.h"

namespace Halcyra {

template <class Asset, class Pool>
AssetReference<Asset, Pool>::~AssetReference() {
  if (isRetained && asset) ReferenceDict::Release(asset);
}

template <class Asset, class Pool>
void AssetReference<Asset, Pool>::Set(const Vell::Ref<Asset>& value) {
  if (value.Cell() == asset.Cell()) return;
  if (isRetained && asset) Pool::Instance().Free(asset);
  asset = value;
  isRetained = asset && Pool::Instance().Retain(asset);
}

template class AssetReference<Vell::Sprite, SpritePool>;
template class AssetReference<Vell::GameObject, PrefabPool>;

}  // namespace Halcyra
