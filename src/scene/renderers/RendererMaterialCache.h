#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"
#include "scene/renderers/ShaderKeywords.h"

namespace Vell {
class Material;
}

namespace Halcyra {

/// A copy of a material with another queue or more keywords. It is destroyed when its last holder lets go.
using MaterialVariant = std::shared_ptr<const Vell::Owned<Vell::Material>>;

/// Shares material variants among all who ask for the same one, and keeps none alive itself.
class RendererMaterialCache : public Vell::Singleton<RendererMaterialCache> {
 public:
  /// Queue -1 keeps the source's. A variant does not follow later changes to its source.
  MaterialVariant GetMaterial(const Vell::Material& source, int renderQueue, ShaderKeywords keywords);

 private:
  struct CacheKey {
    int32_t MaterialID = 0;  ///< The source's instance id.
    int renderQueue = -1;
    ShaderKeywords keywords;

    bool operator==(const CacheKey&) const = default;
  };

  struct KeyHash {
    size_t operator()(const CacheKey& key) const noexcept;
  };

  std::unordered_map<CacheKey, MaterialVariant::weak_type, KeyHash> cache;
};

}  // namespace Halcyra
