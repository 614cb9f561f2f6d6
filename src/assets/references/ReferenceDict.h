#pragma once

#include <memory>

#include "assets/references/AssetReference.h"
#include "engine/reflect/Type.h"

namespace Halcyra {

/// Finds the reference that an image or an instance holds, and gives back the assets of references that have gone.
/// Those wait for the next update, so that no pool changes in the middle of a destruction.
class ReferenceDict {
 public:
  static void Describe(Vell::TypeBuilder<ReferenceDict>& type);

  /// The object's reference, made when it has none, and now set to that asset. The caller must keep it.
  static std::shared_ptr<SpriteReference> AddSpriteReference(const Vell::AnyRef& image,
                                                             const Vell::Ref<Vell::Sprite>& sprite);
  static std::shared_ptr<PrefabReference> AddPrefabReference(const Vell::AnyRef& instance,
                                                             const Vell::Ref<Vell::GameObject>& prefab);

  /// Queues one reference to be given back.
  static void ReleaseSprite(const Vell::Ref<Vell::Sprite>& sprite);
  static void ReleasePrefab(const Vell::Ref<Vell::GameObject>& prefab);

  /// Gives back what is queued. The scheduler calls it every frame from the first reference on.
  static void Update();
};

}  // namespace Halcyra
