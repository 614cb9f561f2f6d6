#pragma once

#include <span>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Plane.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Vell {
class Renderer;
}

namespace Halcyra {

class HalcyraRenderer;

/// Switches off, for one camera's pass, the renderers whose wrappers' custom bounds that camera does not see.
class CullingManager : public Vell::Singleton<CullingManager> {
 public:
  /// Registering twice, or unregistering a stranger, does nothing.
  void RegisterRenderer(HalcyraRenderer& wrapper);
  void UnregisterRenderer(HalcyraRenderer& wrapper);

  /// The planes face inwards.
  void CullingRenderers(std::span<const Vell::Plane> planes);
  /// Enables again what `CullingRenderers` disabled, and nothing else.
  void RestoreRenderers();

 private:
  Vell::OrderedSet<Vell::Ref<HalcyraRenderer>> renderers;
  std::vector<Vell::Ref<Vell::Renderer>> culling;
};

}  // namespace Halcyra
