/*
 * Defines what sets the six pools apart and ties pooled assets to the objects that use them. Each
 * constructor hands its row of `KindTable` to the shared pool code, which takes types, texts,
 * delays and limits from there. `Instantiate` and `SetImageSprite` go further: they get a counted
 * reference from `ReferenceDict` and store it in a holder component on the object, so the asset
 * stays in use as long as that reference lives.
 */
#include "assets/pools/Pools.h"

#include "assets/pools/AssetKind.h"
#include "assets/references/ReferenceDict.h"
#include "assets/references/ReferenceHolder.h"
#include "core/logging/Logger.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/object/DataAsset.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Font.h"
#include "engine/ui/graphics/Image.h"

namespace Halcyra {

using namespace Vell;

namespace {

// Fields left out keep the defaults of `AssetKind`: 30 seconds unused, no unload of its own and no
// throttle. A row with a throttle also gets the load queue, the completed names and the clock of
// game time.
struct KindTable {
  AssetKind font{.name = "Font",
                 .type = TypeOf<Font>(),
                 .notOfType = "The asset {0} is not a Font.",
                 .loadedTwice = "The font {0} has been loaded.",
                 .freeOfNull = "Try to free a null Font."};
  AssetKind material{.name = "Material",
                     .type = TypeOf<Material>(),
                     .notOfType = "The asset {0} is not a Material.",
                     .loadedTwice = "The material {0} has been loaded.",
                     .freeOfNull = "Try to free a null Material."};
  AssetKind scriptable{.name = "Scriptable",
                       .type = TypeOf<DataAsset>(),
                       .notOfType = "The asset {0} is not a ScriptableObject.",
                       .loadedTwice = "The scriptable object {0} has been loaded.",
                       .freeOfNull = "Try to free a null ScriptableObject."};
  // With one load at a time, ten waiting templates raise the budget to 1 + 10 / 5 = 3.
  AssetKind prefab{.name = "Prefab",
                   .type = TypeOf<GameObject>(),
                   .notOfType = "This asset: {0} is not a GameObject",
                   .loadedTwice = "The prefab {0} has been loaded.",
                   .freeOfNull = "Try to free a null Prefab.",
                   .retainOfNull = "Try to Retain a null Prefab.",
                   .throttle = {{.maxLoadingCount = 1,
                                 .unloadsPerSweep = 5,
                                 .suffixes = {".prefab"},
                                 .negativeCount = "[PrefabCache] referenceCount is error {0} {1}",
                                 .negativeLoading = "[PrefabPool] loadingCount is occur error "}}};
  // `retainOfNull` is given only here and for prefabs, the two kinds whose pools offer `Retain`.
  AssetKind sprite{.name = "Sprite",
                   .type = TypeOf<Sprite>(),
                   .notOfType = "The asset {0} is not a Sprite.",
                   .loadedTwice = "The sprite {0} has been loaded.",
                   .freeOfNull = "Try to free a null Sprite.",
                   .retainOfNull = "Try to Retain a null sprite.",
                   .throttle = {{.maxLoadingCount = 4,
                                 .unloadsPerSweep = 5,
                                 .suffixes = {".png"},
                                 .negativeCount = "[SpriteCache] referenceCount is error {0} {1}",
                                 .negativeLoading = "[SpritePool] loadingCount is occur error "}}};
  // One unload per sweep and one sweep a second: ten textures that fall due together take about
  // ten seconds to go.
  AssetKind texture{.name = "Texture",
                    .type = TypeOf<Texture>(),
                    .unloadsByItself = true,
                    .releaseAfterFree = 15,
                    .notOfType = "This asset: {0} is not a Texture",
                    .loadedTwice = "The texture {0} has been loaded.",
                    .freeOfNull = "Try to free a null Texture.",
                    .throttle = {{.maxLoadingCount = 3,
                                  .unloadsPerSweep = 1,
                                  .suffixes = {".png", ".jpg"},
                                  .negativeCount = "[TextureCahce] referenceCount is error {0} {1}",
                                  .negativeLoading = "[TexturePool] loadingCount is occur error "}}};
};

// Pools and their entries keep references into this table, so it must stay in place while they
// live. Being a local static, it is built on first use, however early a pool is made.
const KindTable& Kinds() {
  static const KindTable kinds;
  return kinds;
}

/// The object's holder, which its clones do not get.
template <class Holder>
Holder& HolderOf(GameObject& object) {
  // An object that already has a holder keeps it, so a second sprite on the same image replaces
  // the reference instead of adding a component.
  auto& holder = object.GetOrAddComponent<Holder>();
  holder.SetHideFlags(HideFlags::DontSave);
  return holder;
}

}  // namespace

FontPool::FontPool() : UnthrottledPool(Kinds().font) {}
MaterialPool::MaterialPool() : UnthrottledPool(Kinds().material) {}
ScriptablePool::ScriptablePool() : UnthrottledPool(Kinds().scriptable) {}
PrefabPool::PrefabPool() : PoolOf(Kinds().prefab) {}
SpritePool::SpritePool() : PoolOf(Kinds().sprite) {}
TexturePool::TexturePool() : PoolOf(Kinds().texture) {}

Ref<GameObject> PrefabPool::Instantiate(const Ref<GameObject>& prefab) {
  if (!prefab) {
    logger.LogError("Try to Instantiate a null Prefab.");
    return nullptr;
  }
  // Qualified, because the member of the same name would otherwise hide the engine's function.
  Ref<GameObject> instance = Vell::Instantiate(prefab);
  if (instance) {
    // `ReferenceDict` keeps the reference only weakly, so the holder has to store it or the
    // template would be given back at the next update. A template that this pool did not load is
    // still instantiated, but its reference counts nothing.
    HolderOf<PrefabReferenceHolder>(*instance).SetPrefabReference(ReferenceDict::AddPrefabReference(instance, prefab));
  }
  return instance;
}

void SpritePool::SetImageSprite(const Ref<UI::Image>& image, const Ref<Sprite>& sprite) {
  // With either one null the image keeps its present sprite and the reference on it.
  if (!image || !sprite) return;
  // The former sprite is freed here while the image still shows it. That only lowers its count, as
  // the unload is left to a later sweep. The caller's own reference is untouched: after `Load` the
  // count is 1, after this call 2, and after the caller's `Free` 1, held by the image.
  auto reference = ReferenceDict::AddSpriteReference(image, sprite);
  image->SetSprite(sprite);
  HolderOf<SpriteReferenceHolder>(image->GetGameObject()).SetSpriteReference(std::move(reference));
}

void TexturePool::Describe(TypeBuilder<TexturePool>& type) {
  type.Alias("Halcyra.Singleton_Halcyra_TexturePool")
      .Constructor<>()
      .StaticProperty("Instance", &Instance)
      .Property("DefaultReleaseAfterFree", &TexturePool::DefaultReleaseAfterFree,
                &TexturePool::SetDefaultReleaseAfterFree)
      .Method("Load", &TexturePool::Load, false)
      .Method("Free", &TexturePool::Free, false)
      .Method("Clear", &TexturePool::Clear)
      .Method("ClearAllUnused", &TexturePool::ClearAllUnused)
      .Method("SetMaxLoadingCount", &TexturePool::SetMaxLoadingCount);
}

}  // namespace Halcyra
