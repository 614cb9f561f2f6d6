/*
 * Hands a shared table of distances to `SceneOptimizeMgr` at start and again after each accepted
 * `SetDistance`.
 */
#include "scene/camera/CameraCullingDistance.h"

#include "engine/reflect/List.h"
#include "engine/render/Camera.h"
#include "scene/optimiser/SceneOptimizeMgr.h"

namespace Halcyra {

using namespace Vell;

void CameraCullingDistance::OnStart() {
  _camera = GetComponent<Camera>();
  UpdateDistances();
}

void CameraCullingDistance::UpdateDistances() { SceneOptimizeMgr::SetCullDistances(cullDistances); }

void CameraCullingDistance::SetDistance(int layer, float distance) {
  // The table is a public field and may be null or of another size, so both are checked before the
  // write. With the default 32 entries, layers 0 to 31 pass.
  if (layer < 0 || distance < 0 || !cullDistances || static_cast<size_t>(layer) >= cullDistances->size()) return;
  (*cullDistances)[static_cast<size_t>(layer)] = distance;
  UpdateDistances();
}

void CameraCullingDistance::Describe(TypeBuilder<CameraCullingDistance>& type) {
  type.PublicField("cullDistances", &CameraCullingDistance::cullDistances)
      .Method("SetDistance", &CameraCullingDistance::SetDistance)
      .Method("UpdateDistances", &CameraCullingDistance::UpdateDistances);
}

}  // namespace Halcyra
