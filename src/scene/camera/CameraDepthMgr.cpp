#include "scene/camera/CameraDepthMgr.h"

#include <vector>

#include "scene/camera/DepthCamera.h"

namespace Halcyra {

using namespace Vell;

void CameraDepthMgr::OpenCameraDepth() {
  ++count;
  UpdateStatus();
}

void CameraDepthMgr::CloseCameraDepth() {
  --count;
  UpdateStatus();
}

void CameraDepthMgr::UpdateStatus() {
  // A camera may unregister itself while it is told, so the walk goes over a copy.
  const std::vector<Ref<DepthCamera>> cameras(depthCameraSet.begin(), depthCameraSet.end());
  for (const Ref<DepthCamera>& camera : cameras) {
    if (camera) camera->SetIsOpenDepth(IsOpenCameraDepth());
  }
}

void CameraDepthMgr::Add(DepthCamera& camera) { depthCameraSet.insert(Ref<DepthCamera>(&camera)); }

void CameraDepthMgr::Remove(DepthCamera& camera) { depthCameraSet.erase(Ref<DepthCamera>(&camera)); }

}  // namespace Halcyra
