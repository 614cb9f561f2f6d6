/*
 * Enters an effect in its manager's static or dynamic list once, though both OnCreate and OnEnable
 * ask for it, and takes it out once.
 */
#include "scene/renderers/RenderEffect.h"

#include "scene/renderers/RenderEffectManager.h"

namespace Halcyra {

void RenderEffect::Join() {
  if (std::exchange(registered, true)) return;
  IsStatic() ? EffectManager().AddStaticEffect(*this) : EffectManager().AddDynamicEffect(*this);
}

void RenderEffect::Leave() {
  if (!std::exchange(registered, false)) return;
  // IsStatic must answer as it did in Join, or the effect is sought in the wrong list and stays in
  // the other.
  IsStatic() ? EffectManager().RemoveStaticEffect(*this) : EffectManager().RemoveDynamicEffect(*this);
}

}  // namespace Halcyra
