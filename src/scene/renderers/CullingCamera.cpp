/*
 * Wraps one camera's pass: before culling it has the manager switch off the renderers whose boxes
 * lie outside the view, and after rendering, or when disabled midway, it has them switched on
 * again.
 */
#include "scene/renderers/CullingCamera.h"

#include <array>

#include "core/geometry/GeometryUtilityHelper.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "scene/renderers/CullingManager.h"

namespace Halcyra {

using namespace Vell;

void CullingCamera::OnCreate() { cullCamera = GetComponent<Camera>(); }

void CullingCamera::OnPreCull() {
  if (!cullCamera) return;
  GeometryUtilityHelper::ExtractPlanes(planes, *cullCamera);
  isCulling = true;
  CullingManager::Instance().CullingRenderers(planes);
}

void CullingCamera::Restore() {
  // The exchange lets only the first call after a pass began restore, so OnDisable after
  // OnPostRender does nothing.
  if (std::exchange(isCulling, false)) CullingManager::Instance().RestoreRenderers();
}

void CullingCamera::Describe(TypeBuilder<CullingCamera>& type) { type.Requires<Camera>(); }

}  // namespace Halcyra
