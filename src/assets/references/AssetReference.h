#pragma once

#include "engine/object/Ref.h"

namespace Vell {
class GameObject;
class Sprite;
}  // namespace Vell

namespace Halcyra {

class PrefabPool;
class SpritePool;

/// Retains one asset in its pool. When it goes, `ReferenceDict` gives the asset back in its next update.
template <class Asset, class Pool>
class AssetReference {
 public:
  AssetReference() = default;
  AssetReference(const AssetReference&) = delete;
  AssetReference& operator=(const AssetReference&) = delete;
  ~AssetReference();

  /// Gives the held asset back at once, and retains the new one if the pool loaded it.
  void Set(const Vell::Ref<Asset>& value);
  /// Counts the held asset in its pool, once; an asset that the pool did not load is held uncounted.
  void TryRetain();
  /// Gives the counted asset back: at once, or when `finalized`, at `ReferenceDict`'s next update, since the reference
  /// then goes in the middle of a destruction.
  void TryRelease(bool finalized);

 private:
  Vell::Ref<Asset> asset;
  bool isRetained = false;
};

using SpriteReference = AssetReference<Vell::Sprite, SpritePool>;
using PrefabReference = AssetReference<Vell::GameObject, PrefabPool>;

}  // namespace Halcyra
