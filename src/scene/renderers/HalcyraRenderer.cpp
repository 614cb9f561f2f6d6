/*
 * Decides which materials a renderer wears and sets them on creation and before each draw.
 * ChooseMaterials lets the registered effect managers add keywords and properties, then hands over
 * either the source materials or cached variants of them. The variants are held here for as long
 * as the renderer may wear them. Custom bounds take a separate path: they enter the wrapper in the
 * CullingManager, which tests them for each culling camera.
 */
#include "scene/renderers/HalcyraRenderer.h"

#include "engine/graphics/Material.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/List.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "scene/renderers/CullingManager.h"
#include "scene/renderers/RenderEffect.h"
#include "scene/renderers/RenderEffectManager.h"

namespace Halcyra {

using namespace Vell;

namespace {

struct EffectManagers : Singleton<EffectManagers> {
  /// Each registered manager's set-up, in the order of registration.
  Event<HalcyraRenderer&, ShaderKeywords&, std::shared_ptr<PropertyBlock>&> effectManagers;
};

}  // namespace

Listener HalcyraRenderer::RegisterEffectManager(RenderEffectManager& manager) {
  // The callback keeps a bare reference to the manager, so the entry must be removed before the
  // manager dies.
  return EffectManagers::Instance().effectManagers.Add(
      [&manager](HalcyraRenderer& wrapper, ShaderKeywords& wanted, std::shared_ptr<Vell::PropertyBlock>& block) {
        manager.SetupRenderer(wrapper, wanted, block);
      });
}

const std::shared_ptr<PropertyBlock>& HalcyraRenderer::PropertyBlock() {
  if (!propertyBlock) propertyBlock = std::make_shared<Vell::PropertyBlock>();
  return propertyBlock;
}

void HalcyraRenderer::SetCustomBounds(const std::shared_ptr<std::vector<Bounds>>& bounds) {
  // Only the pointer is stored, so a box the caller changes later counts at the next culling pass
  // without another call.
  customBounds = bounds;
  CullingManager::Instance().RegisterRenderer(*this);
}

void HalcyraRenderer::ClearCustomBounds() {
  customBounds.reset();
  CullingManager::Instance().UnregisterRenderer(*this);
}

Renderer* HalcyraRenderer::VellRenderer() {
  // Searches again as long as there is no renderer, so one that is added later is still found.
  if (!vellRenderer) vellRenderer = GetComponent<Renderer>();
  return vellRenderer.Get();
}

void HalcyraRenderer::OnEnable() {
  // ClearCustomBounds and OnDisable both unregister, so a wrapper that comes back enters again
  // only if it still has bounds.
  if (customBounds) CullingManager::Instance().RegisterRenderer(*this);
}

void HalcyraRenderer::OnDisable() { CullingManager::Instance().UnregisterRenderer(*this); }

void HalcyraRenderer::Dispose() {
  Behaviour::Dispose();
  CullingManager::Instance().UnregisterRenderer(*this);
  // A renderer that outlives its wrapper must not be left with variants that are about to go.
  const bool wearsVariants = vellRenderer && !variants.empty() && vellRenderer->SharedMaterials() == appliedMaterials;
  // Puts the sources back only if the renderer still wears the list last applied here; materials
  // set by other code stay. This must come before variants.clear(), which lets go of the variants.
  if (wearsVariants && materials) vellRenderer->SetSharedMaterials(*materials);
  variants.clear();
}

void HalcyraRenderer::ChooseMaterials() {
  if (!materials) return;
  // Works on a copy, so that what the effects add lasts for this choice only and does not pile up
  // in the wrapper's own keywords.
  ShaderKeywords wanted = keywords;
  // Existing does not make the registry, so a scene without effect managers skips this step.
  if (const EffectManagers* managers = EffectManagers::Existing())
    managers->effectManagers.Invoke(*this, wanted, propertyBlock);

  Renderer* renderer = VellRenderer();
  // The materials are tested a second time because the managers get this wrapper and may have set
  // them to null.
  if (!renderer || !materials) return;
  // A queue of -1 with no keywords uses the sources as they are. A queue of 3000, or a single
  // keyword, is enough to need variants for all slots.
  const bool usesVariants = renderQueue != -1 || !wanted.IsEmpty();
  if (usesVariants) ChooseVariants(wanted);
  renderer->SetSharedMaterials(usesVariants ? appliedMaterials : *materials);
  if (propertyBlock) renderer->SetProperties(*propertyBlock);
}

void HalcyraRenderer::ChooseVariants(ShaderKeywords wanted) {
  appliedMaterials.resize(materials->size());
  variants.resize(materials->size());
  for (size_t slot = 0; slot < variants.size(); ++slot) {
    const Material* source = (*materials)[slot].Get();
    // The cache is asked by source, queue and keywords. An empty slot stays empty in both lists,
    // so that the slot numbers still match: three sources with the second one null give a variant,
    // null and a variant.
    variants[slot] = source ? RendererMaterialCache::Instance().GetMaterial(*source, renderQueue, wanted) : nullptr;
    appliedMaterials[slot] = source ? variants[slot]->Get() : nullptr;
  }
}

void HalcyraRenderer::Describe(TypeBuilder<HalcyraRenderer>& type) {
  type.Field("materials", &HalcyraRenderer::materials)
      .Field("renderQueue", &HalcyraRenderer::renderQueue)
      .Field("keywords", &HalcyraRenderer::keywords)
      .Field("customBounds", &HalcyraRenderer::customBounds)
      .Field("isStatic", &HalcyraRenderer::isStatic)
      .Property("Materials", &HalcyraRenderer::Materials, &HalcyraRenderer::SetMaterials)
      .Property("RenderQueue", &HalcyraRenderer::renderQueue)
      .Property("IsStatic", &HalcyraRenderer::isStatic)
      .Property("CustomBounds", &HalcyraRenderer::CustomBounds)
      .Property("PropertyBlock", &HalcyraRenderer::PropertyBlock)
      .Property("VellRenderer", &HalcyraRenderer::VellRenderer)
      .Method("ClearPropertyBlock", &HalcyraRenderer::ClearPropertyBlock)
      .Method("SetKeyword", &HalcyraRenderer::SetKeyword)
      .Method("UnsetKeyword", &HalcyraRenderer::UnsetKeyword)
      .Method("SetCustomBounds", &HalcyraRenderer::SetCustomBounds)
      .Method("ClearCustomBounds", &HalcyraRenderer::ClearCustomBounds)
      .Method("FindAllEffect", &HalcyraRenderer::FindAllEffect)
      .Method("SetDefaultMaterial", &HalcyraRenderer::SetDefaultMaterial)
      .Method("AddDefaultMaterial", &HalcyraRenderer::AddDefaultMaterial);
}

}  // namespace Halcyra
