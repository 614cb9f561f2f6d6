/*
 * Decides from distance and facing whether one object shows, and switches either the whole object
 * or just its attach component. The manager's passes call RefreshCullStatus, and SetIsCulled acts
 * only on a change, so isCulled has to match the real switch state.
 */
#include "scene/culling/CameraCullObj.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "scene/attach/GameObjectAttach.h"
#include "scene/culling/CameraCullObjMgr.h"

namespace Halcyra {

using namespace Vell;

void CameraCullObj::OnCreate() {
  objAttach = GetComponent<GameObjectAttach>();
  isCulled = true;
  // Registered before it is switched off. The passes walk the manager's list, so they still reach
  // the object while it is inactive and can wake it.
  CameraCullObjMgr::Instance().AddCullObj(*this, GetGameObject().Name());
  if (objAttach) {
    objAttach->SetEnabled(false);
  } else {
    GetGameObject().SetActive(false);
  }
}

void CameraCullObj::OnDestroy() {
  if (CameraCullObjMgr* manager = CameraCullObjMgr::Existing()) manager->RemoveCullObj(*this);
}

void CameraCullObj::RefreshCullStatus() {
  const Camera* viewer = Camera::Main();
  if (!viewer) return;
  const Transform& eye = viewer->GetTransform();
  const Vector3 toCamera = eye.Position() - GetTransform().Position();
  // Squared in double, as the integer's square passes the 32-bit range above 46340.
  const double reach = static_cast<double>(cullDistance) * cullDistance;
  // With a cullDistance of 50 the reach is 2500, so an object exactly 50 away is culled.
  bool culled = static_cast<double>(toCamera.SqrMagnitude()) >= reach;
  // The vector runs from the object to the camera, so a positive product means behind: an object
  // 10 units behind the camera gives 10.
  if (!culled && !onlyCullDistance) culled = Vector3::Dot(toCamera, eye.Forward()) > 0;
  SetIsCulled(culled);
}

void CameraCullObj::SetIsCulled(bool culled) {
  if (culled == isCulled) return;
  isCulled = culled;
  if (objAttach) {
    objAttach->SetEnabled(!culled);
  } else {
    GetGameObject().SetActive(!culled);
  }
}

void CameraCullObj::Describe(TypeBuilder<CameraCullObj>& type) {
  type.PublicField("cullDistance", &CameraCullObj::cullDistance)
      .PublicField("onlyCullDistance", &CameraCullObj::onlyCullDistance)
      .Property("isCulled", &CameraCullObj::IsCulled)
      .Method("RefreshCullStatus", &CameraCullObj::RefreshCullStatus)
      .Method("SetIsCulled", &CameraCullObj::SetIsCulled);
}

}  // namespace Halcyra
