/*
 * Builds copies of materials with a queue and keywords applied, and gives every caller with an
 * equal key the same copy while somebody holds it. The map has only weak pointers, so an entry
 * outlives its copy and is refilled by the next request for that key.
 */
#include "scene/renderers/RendererMaterialCache.h"

#include "engine/graphics/Material.h"

namespace Halcyra {

using namespace Vell;

size_t RendererMaterialCache::KeyHash::operator()(const CacheKey& key) const noexcept {
  constexpr uint32_t prime = 397;
  const uint32_t material = static_cast<uint32_t>(key.MaterialID) * prime;
  return ((material ^ static_cast<uint32_t>(key.renderQueue)) * prime) ^ key.keywords.Hash();
}

MaterialVariant RendererMaterialCache::GetMaterial(const Material& source, int renderQueue, ShaderKeywords keywords) {
  // A new key gets an empty entry here, whose lock() yields null, so a first request and an
  // expired one go the same way.
  MaterialVariant::weak_type& entry = cache[{source.InstanceId(), renderQueue, keywords}];
  if (MaterialVariant known = entry.lock(); known && *known) return known;

  const Ref<Material> copy = source.Copy();
  copy->SetHideFlags(HideFlags::DontSave | HideFlags::DontUnload);
  if (renderQueue != -1) copy->SetRenderQueue(renderQueue);
  for (const int keyword : keywords) {
    const std::string& name = ShaderKeywords::GetKeywordName(keyword);
    if (!name.empty()) copy->EnableKeyword(name);
  }

  MaterialVariant variant = std::make_shared<Owned<Material>>(copy);
  entry = variant;
  return variant;
}

}  // namespace Halcyra
