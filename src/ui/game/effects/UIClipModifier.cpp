/*
 * Copies the base material before turning the keyword on, so other graphics sharing that base are
 * unaffected. Each call makes a new copy; a null base comes straight back and leaves `latest`
 * alone.
 */
#include "ui/game/effects/UIClipModifier.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

Ref<Material> UIClipModifier::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
  if (!baseMaterial) return baseMaterial;
  static const PropertyId clipKeyword = "ENABLE_UI_CLIP";
  latest = baseMaterial->Copy();
  latest->EnableKeyword(clipKeyword);
  return latest;
}

void UIClipModifier::Describe(TypeBuilder<UIClipModifier>& type) {
  type.Method("GetModifiedMaterial", &UIClipModifier::GetModifiedMaterial);
}

}  // namespace Halcyra
