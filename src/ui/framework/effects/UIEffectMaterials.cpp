/*
 * Hands out one shared material per key and counts its users. Get finds or creates the record, and
 * Free goes from the material's instance id to its key and from there to the record. The two
 * tables are filled together and emptied together, and Free relies on both agreeing. Each Get that
 * returned a material needs one matching Free.
 */
#include "ui/framework/effects/UIEffectMaterials.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Both tables; they end with the engine, and so do the materials in them.
struct Tables {
  std::unordered_map<UIEffectMaterialKey, std::shared_ptr<UIEffectMaterials::MaterialRef>, UIEffectMaterialKeyHash>
      materials;
  /// By the material's instance id, to find its key when it is freed.
  std::unordered_map<int32_t, UIEffectMaterialKey> lookup;
};

Tables& State() { return Singleton<Tables>::Instance(); }

}  // namespace

Ref<Material> UIEffectMaterials::Get(const UIEffectMaterialKey& key) {
  Tables& tables = State();
  if (const auto found = tables.materials.find(key); found != tables.materials.end()) {
    ++found->second->refcount;
    return found->second->material;
  }
  Ref<Material> material = key.CreateMaterial();
  // A failed creation leaves no record, so the next Get for this key tries again.
  if (!material) return {};
  // A new record already counts its first user, so it is not incremented here: two Gets give 2,
  // and the second Free destroys the material.
  auto entry = std::make_shared<MaterialRef>();
  entry->material = material;
  tables.materials.emplace(key, std::move(entry));
  tables.lookup.emplace(material.Id(), key);
  return material;
}

void UIEffectMaterials::Free(const Ref<Material>& material) {
  Tables& tables = State();
  const auto key = tables.lookup.find(material.Id());
  if (key == tables.lookup.end()) {
    Log::Error("Can not find the material key.");
    return;
  }
  const auto entry = tables.materials.find(key->second);
  if (entry == tables.materials.end()) {
    Log::Error("Can not find the material reference.");
    return;
  }
  if (--entry->second->refcount > 0) return;
  // The records are removed even when the handle tests false; only Destroy is skipped then.
  if (material) Destroy(material);
  tables.materials.erase(entry);
  tables.lookup.erase(key);
}

// The caller shares the live record, not a copy: changing its count changes what Free counts down,
// and the record can outlast its table entry.
std::shared_ptr<UIEffectMaterials::MaterialRef> UIEffectMaterials::Find(const UIEffectMaterialKey& key) {
  const Tables& tables = State();
  const auto found = tables.materials.find(key);
  return found == tables.materials.end() ? nullptr : found->second;
}

int UIEffectMaterials::Count() { return static_cast<int>(State().materials.size()); }

void UIEffectMaterials::MaterialRef::Describe(TypeBuilder<MaterialRef>& type) {
  type.Property("Material", &MaterialRef::Material)
      .Property("RefCount", &MaterialRef::RefCount, &MaterialRef::SetRefCount);
}

void UIEffectMaterials::Describe(TypeBuilder<UIEffectMaterials>& type) {
  type.Static("Get", &UIEffectMaterials::Get)
      .Static("Free", &UIEffectMaterials::Free)
      .Static("Find", &UIEffectMaterials::Find)
      .StaticProperty("Count", &UIEffectMaterials::Count);
}

}  // namespace Halcyra
