#include "ui/framework/effects/UIMaterialEffect.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/framework/effects/UIEffectMaterials.h"

namespace Halcyra {

using namespace Vell;

UIMaterialEffect& UIMaterialEffect::Of(const Component& effect, Ref<UIMaterialEffect>& cached) {
  if (!cached) cached = effect.GetGameObject().GetOrAddComponent<UIMaterialEffect>();
  return *cached;
}

void UIMaterialEffect::SetMaterialKey(const UIEffectMaterialKey& value) {
  if (value == materialKey) return;
  materialKey = value;
  LetGo();
}

void UIMaterialEffect::Change(FunctionRef<void(UIEffectMaterialKey&)> change) {
  UIEffectMaterialKey key = materialKey;
  change(key);
  SetMaterialKey(key);
  MarkDirty();
}

void UIMaterialEffect::MarkDirty() {
  if (UI::Graphic* target = TheGraphic()) target->SetMaterialDirty();
}

Ref<Material> UIMaterialEffect::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
  if (!Enabled()) return baseMaterial;
  // An empty key or a missing shader gives none; it is asked again at the next rebuild.
  if (!material) material = UIEffectMaterials::Get(materialKey);
  // The canvas masks any material of a UI shader as it is, so no stencil copy is made here.
  return material ? material : baseMaterial;
}

UI::Graphic* UIMaterialEffect::TheGraphic() {
  if (!graphic) graphic = GetComponent<UI::Graphic>();
  return graphic.Get();
}

void UIMaterialEffect::LetGo() {
  if (!material) return;
  UIEffectMaterials::Free(std::exchange(material, {}));
}

void UIMaterialEffect::Dispose() {
  // Its use of the shared material ends with it, so that the last user's going destroys the material.
  LetGo();
  RectBehaviour::Dispose();
}

void UIMaterialEffect::Describe(TypeBuilder<UIMaterialEffect>& type) {
  type.Field("graphic", &UIMaterialEffect::graphic)
      .Property("MaterialKey", &UIMaterialEffect::MaterialKey, &UIMaterialEffect::SetMaterialKey)
      .Method("MarkDirty", &UIMaterialEffect::MarkDirty)
      .Method("GetModifiedMaterial", &UIMaterialEffect::GetModifiedMaterial);
}

}  // namespace Halcyra
