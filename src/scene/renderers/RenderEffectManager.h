#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "scene/renderers/ShaderKeywords.h"

namespace Vell {
class PropertyBlock;
}

namespace Halcyra {

class HalcyraRenderer;
class RenderEffect;

/// Lets one kind of `RenderEffect` change the keywords and the property block of every wrapper that is about to be
/// drawn. It takes part from its construction to its destruction.
class RenderEffectManager {
 public:
  /// A wrapper's property block, which may be null; a manager may make or replace it.
  using BlockSlot = std::shared_ptr<Vell::PropertyBlock>;

  RenderEffectManager();
  RenderEffectManager(const RenderEffectManager&) = delete;
  RenderEffectManager& operator=(const RenderEffectManager&) = delete;
  virtual ~RenderEffectManager() = default;

  /// Applies the static effects and then the dynamic ones. A static wrapper only ever gets the static effects that
  /// reached it at its first render.
  void SetupRenderer(HalcyraRenderer& renderer, ShaderKeywords& keywords, BlockSlot& propertyBlock);

  void AddStaticEffect(RenderEffect& effect);
  void AddDynamicEffect(RenderEffect& effect);
  void RemoveStaticEffect(RenderEffect& effect);
  void RemoveDynamicEffect(RenderEffect& effect);

 protected:
  virtual void SetupRendererStart(HalcyraRenderer& renderer, ShaderKeywords& keywords, BlockSlot& propertyBlock) = 0;
  virtual void SetupRendererEffect(HalcyraRenderer& renderer, RenderEffect& effect, ShaderKeywords& keywords,
                                   BlockSlot& propertyBlock) = 0;
  virtual void SetupRendererEnd(HalcyraRenderer& renderer, ShaderKeywords& keywords, BlockSlot& propertyBlock) = 0;

 private:
  using Effects = std::vector<Vell::Ref<RenderEffect>>;

  Effects staticEffects;
  Effects dynamicEffects;
  std::unordered_map<int32_t, Effects> staticCache;  ///< By the wrapper's instance id.
  Effects cacheList;  ///< The list being walked, which an effect's set-up cannot disturb.
  Vell::Subscription registerNode;
};

}  // namespace Halcyra
