/*
 * Runs the effects that reach a wrapper each time it chooses its materials. Start and end hooks
 * enclose the pass, with static effects before dynamic ones, and all of them change the same
 * keywords and property block. For static wrappers the static effects that applied are remembered
 * by instance id.
 */
#include "scene/renderers/RenderEffectManager.h"

#include "scene/renderers/HalcyraRenderer.h"
#include "scene/renderers/RenderEffect.h"

namespace Halcyra {

using namespace Vell;

RenderEffectManager::RenderEffectManager() : registerNode(HalcyraRenderer::RegisterEffectManager(*this)) {}

void RenderEffectManager::SetupRenderer(HalcyraRenderer& renderer, ShaderKeywords& keywords, BlockSlot& propertyBlock) {
  const auto apply = [&](const Effects& effects, Effects* applied = nullptr) {
    // Walks a copy, since an effect may join or leave during the walk. The copy borrows
    // cacheList's storage to save allocations; a nested call finds it moved from and simply fills
    // its own.
    Effects walked = std::move(cacheList);
    walked = effects;
    for (const Ref<RenderEffect>& effect : walked) {
      if (!effect || !effect->IsTakeEffect(renderer)) continue;
      if (applied) applied->push_back(effect);
      SetupRendererEffect(renderer, *effect, keywords, propertyBlock);
    }
    cacheList = std::move(walked);
  };

  SetupRendererStart(renderer, keywords, propertyBlock);
  if (!renderer.IsStatic()) {
    apply(staticEffects);
  } else if (const auto recorded = staticCache.find(renderer.InstanceId()); recorded != staticCache.end()) {
    // Walks only the remembered effects, but each is still asked IsTakeEffect. If two of ten
    // static effects applied the first time, later passes ask just those two.
    apply(recorded->second);
  } else {
    Effects applied;
    apply(staticEffects, &applied);
    // Stored only after the walk, when the list is complete. An entry that a nested call has
    // already made is kept.
    staticCache.emplace(renderer.InstanceId(), std::move(applied));
  }
  apply(dynamicEffects);
  SetupRendererEnd(renderer, keywords, propertyBlock);
}

void RenderEffectManager::AddStaticEffect(RenderEffect& effect) { staticEffects.emplace_back(effect); }

void RenderEffectManager::AddDynamicEffect(RenderEffect& effect) { dynamicEffects.emplace_back(effect); }

void RenderEffectManager::RemoveStaticEffect(RenderEffect& effect) { std::erase(staticEffects, Ref(effect)); }

void RenderEffectManager::RemoveDynamicEffect(RenderEffect& effect) { std::erase(dynamicEffects, Ref(effect)); }

}  // namespace Halcyra
