#pragma once

#include "assets/pools/AssetPool.h"
#include "engine/base/Singleton.h"

namespace Vell {
class DataAsset;
class Font;
class GameObject;
class Material;
class Sprite;
class Texture;
namespace UI {
class Image;
}
}  // namespace Vell

namespace Halcyra {

/// The load of a pooled asset, for a task to wait for. The asset comes with one reference, as in a callback.
template <class Asset>
class WaitLoad final : public WaitLoadCache {
 public:
  using WaitLoadCache::WaitLoadCache;

  Vell::Ref<Asset> LoadedObject() const { return Vell::Ref<Asset>::FromCell(GetObject().Cell()); }
};

/// A pool of assets of one class.
template <class Asset>
class PoolOf : public AssetPool {
 public:
  using Loaded = Vell::Callback<void(Vell::Ref<Asset>)>;

  /// Calls back once, perhaps within this call: with the asset and one reference to `Free`, or, after logging why, with
  /// null. Free the asset also when its receiver has gone meanwhile. `isSync` skips the queue and reads files at once.
  void Load(const AssetID& assetID, Loaded complete, bool isSync = false) {
    const auto deliver = [this, alive = std::weak_ptr(lifetime),
                          complete = std::move(complete)](const Vell::Ref<Vell::Object>& asset) {
      // A script's function does not outlast a restart.
      if (!complete && asset && !alive.expired()) FreeAsset(asset, false);
      complete(Vell::Ref<Asset>::FromCell(asset.Cell()));
    };
    LoadAsset(assetID, deliver, isSync);
  }

  /// Gives one reference back. With `destroy` the last one unloads the asset at once.
  void Free(const Vell::Ref<Asset>& asset, bool destroy = false) { FreeAsset(asset, destroy); }

 protected:
  using AssetPool::AssetPool;

 private:
  std::shared_ptr<bool> lifetime = std::make_shared<bool>();
};

/// A pool whose loads start at once, and whose delays count real time.
template <class Asset>
class UnthrottledPool : public PoolOf<Asset> {
 public:
  using PoolOf<Asset>::Load;

  std::shared_ptr<WaitLoad<Asset>> Load(const AssetID& assetID) {
    return std::make_shared<WaitLoad<Asset>>(this->Join(assetID, false));
  }

 protected:
  using PoolOf<Asset>::PoolOf;
};

using WaitLoadFont = WaitLoad<Vell::Font>;
using WaitLoadMaterial = WaitLoad<Vell::Material>;
using WaitLoadScriptable = WaitLoad<Vell::DataAsset>;

class FontPool final : public UnthrottledPool<Vell::Font>, public Vell::Singleton<FontPool> {
 public:
  FontPool();
};

class MaterialPool final : public UnthrottledPool<Vell::Material>, public Vell::Singleton<MaterialPool> {
 public:
  MaterialPool();
};

class ScriptablePool final : public UnthrottledPool<Vell::DataAsset>, public Vell::Singleton<ScriptablePool> {
 public:
  ScriptablePool();
};

/// Templates. A name gains ".prefab" when it lacks it.
class PrefabPool final : public PoolOf<Vell::GameObject>, public Vell::Singleton<PrefabPool> {
 public:
  PrefabPool();

  /// Adds a reference. False when this pool did not load the template.
  bool Retain(const Vell::Ref<Vell::GameObject>& prefab) { return RetainAsset(prefab); }
  /// A new instance, which holds a reference on its template until it is destroyed.
  Vell::Ref<Vell::GameObject> Instantiate(const Vell::Ref<Vell::GameObject>& prefab);
};

/// Sprites. A name gains ".png" when it lacks it.
class SpritePool final : public PoolOf<Vell::Sprite>, public Vell::Singleton<SpritePool> {
 public:
  SpritePool();

  /// Adds a reference. False when this pool did not load the sprite.
  bool Retain(const Vell::Ref<Vell::Sprite>& sprite) { return RetainAsset(sprite); }
  /// Shows the sprite. The image holds a reference of its own until it is destroyed or given another sprite this way.
  void SetImageSprite(const Vell::Ref<Vell::UI::Image>& image, const Vell::Ref<Vell::Sprite>& sprite);
};

/// Textures. A name gains ".png" unless it ends in that or in ".jpg". Scripts may also make pools of their own.
class TexturePool final : public PoolOf<Vell::Texture>, public Vell::Singleton<TexturePool> {
 public:
  static void Describe(Vell::TypeBuilder<TexturePool>& type);

  /// An empty pool of its own, apart from the shared `Instance`, with the same naming of textures.
  TexturePool();
};

}  // namespace Halcyra
