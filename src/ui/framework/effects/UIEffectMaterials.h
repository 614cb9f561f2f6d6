#pragma once

#include <memory>
#include <unordered_map>

#include "ui/framework/effects/UIEffectMaterialKey.h"

namespace Halcyra {

/// The materials of the UI effects, one for each distinct key, counted by their users and destroyed after the last.
class UIEffectMaterials {
 public:
  /// One shared material and the number of its users.
  struct MaterialRef {
    static void Describe(Vell::TypeBuilder<MaterialRef>& type);

    /// The shared material.
    Vell::Ref<Vell::Material> Material() const { return material; }
    /// How many graphics use the material; it is destroyed when the last gives it back.
    int RefCount() const { return refcount; }
    void SetRefCount(int value) { refcount = value; }

    Vell::Ref<Vell::Material> material;
    int refcount = 1;
  };

  static void Describe(Vell::TypeBuilder<UIEffectMaterials>& type);

  /// The key's material with one more user; made on first use. None for an empty key or a missing shader.
  static Vell::Ref<Vell::Material> Get(const UIEffectMaterialKey& key);
  /// Gives back one use, and destroys the material with its last. A material it does not know is logged.
  static void Free(const Vell::Ref<Vell::Material>& material);

  /// The record of a key's material, if there is one.
  static std::shared_ptr<MaterialRef> Find(const UIEffectMaterialKey& key);
  /// How many shared materials there are.
  static int Count();
};

}  // namespace Halcyra
