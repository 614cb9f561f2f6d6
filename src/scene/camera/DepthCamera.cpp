/*
 * Signs its camera up with `CameraDepthMgr` for as long as it is enabled, and turns the depth
 * switch into the camera's depth texture mode.
 */
#include "scene/camera/DepthCamera.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "scene/camera/CameraDepthMgr.h"

namespace Halcyra {

using namespace Vell;

void DepthCamera::OnCreate() { m_Camera = GetComponent<Camera>(); }

void DepthCamera::OnEnable() {
  CameraDepthMgr& manager = CameraDepthMgr::Instance();
  manager.Add(*this);
  // The switch may have changed while this component was disabled and not signed up, so its
  // present state is taken over here.
  SetIsOpenDepth(manager.IsOpenCameraDepth());
}

void DepthCamera::OnDisable() { CameraDepthMgr::Instance().Remove(*this); }

void DepthCamera::SetIsOpenDepth(bool value) {
  isOn = value;
  if (m_Camera) m_Camera->SetDepthTextureMode(isOn ? DepthTextureMode::Depth : DepthTextureMode::None);
}

void DepthCamera::Describe(TypeBuilder<DepthCamera>& type) {
  type.Field("isOn", &DepthCamera::isOn).Field("m_Camera", &DepthCamera::m_Camera);
}

}  // namespace Halcyra
