/*
 * Swaps materials on the graphics found below at the moment of the call, inactive ones included; a
 * graphic added later keeps its own until the state next changes.
 */
#include "ui/game/effects/UIGrey.h"

#include "core/layers/GameLayers.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/game/effects/UIEffect.h"

namespace Halcyra {

using namespace Vell;

void UIGrey::SetIsGrey(bool value, const Ref<Material>& greyMaterial) {
  // Repeating the current state does nothing, so passing a different material while already grey
  // has no effect.
  if (value == isGrey || (value && !greyMaterial)) return;
  isGrey = value;
  const int effectLayer = GameLayers::UIEffect1();
  const int modelEffectLayer = GameLayers::UI3DEffect();
  for (UI::Graphic* graphic : GetComponentsInChildren<UI::Graphic>(true)) {
    const GameObject& object = graphic->GetGameObject();
    if (dynamic_cast<UIEffect*>(graphic) || object.Tag() == "UIEffect") continue;
    if (object.Layer() == effectLayer || object.Layer() == modelEffectLayer) continue;
    // A null material is what takes a graphic back to its default.
    graphic->SetMaterial(value ? greyMaterial : Ref<Material>());
  }
}

void UIGrey::Describe(TypeBuilder<UIGrey>& type) {
  type.Field("isGrey", &UIGrey::isGrey).Method("GetIsGrey", &UIGrey::GetIsGrey).Method("SetIsGrey", &UIGrey::SetIsGrey);
}

}  // namespace Halcyra
