/*
 * Takes the walkable layer's index from `GameLayers` and turns it into a one-bit mask.
 */
#include "core/layers/EditorSupport.h"

#include "core/layers/GameLayers.h"

namespace Halcyra {

int EditorSupport::LayerDefine::Walkable() { return GameLayers::Walkable(); }

int EditorSupport::LayerMask::Walkable() {
  // Layer 9 gives 512.
  return static_cast<int>(1U << (static_cast<unsigned>(LayerDefine::Walkable()) & 31U));
}

}  // namespace Halcyra
