#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Singleton.h"
#include "engine/object/Ref.h"

namespace Halcyra {

class DepthCamera;

/// A counted switch of the depth texture of every enabled `DepthCamera`: on while opens outnumber closes. The count
/// outlives restarts, and more closes than opens keep it off until as many opens follow.
class CameraDepthMgr : public Vell::Singleton<CameraDepthMgr> {
 public:
  bool IsOpenCameraDepth() const { return count > 0; }
  void OpenCameraDepth();
  void CloseCameraDepth();
  /// Tells every camera the switch's state again.
  void UpdateStatus();

  void Add(DepthCamera& camera);
  void Remove(DepthCamera& camera);
  /// Forgets the cameras, for a restart of the game; the count stays.
  void OnGameStop() { depthCameraSet.clear(); }

  int Count() const { return count; }

 private:
  int count = 0;
  Vell::OrderedSet<Vell::Ref<DepthCamera>> depthCameraSet;
};

}  // namespace Halcyra
