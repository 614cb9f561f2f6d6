#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// Gives the camera on its object a depth texture while `CameraDepthMgr` has it open. A disabled one keeps its last
/// mode.
class DepthCamera final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<DepthCamera>& type);

  /// Depth when on, no extra texture when off.
  void SetIsOpenDepth(bool isOn);
  bool IsOn() const { return isOn; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool isOn = false;  ///< Whether the camera renders a depth texture.
  /// The camera on the same object, found as the component is made; none switches nothing.
  Vell::Ref<Vell::Camera> m_Camera;
};

}  // namespace Halcyra
