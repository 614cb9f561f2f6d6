#pragma once

#include <array>

#include "engine/base/Plane.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// Makes the camera on its object honour the custom bounds of `HalcyraRenderer`s.
class CullingCamera final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CullingCamera>& type);

 private:
  void OnCreate() override;
  void OnPreCull() override;
  void OnPostRender() override { Restore(); }
  void OnDisable() override { Restore(); }

  void Restore();

  Vell::Ref<Vell::Camera> cullCamera;  ///< Taken when created.
  std::array<Vell::Plane, 6> planes;   ///< Refilled at each pass.
  bool isCulling = false;
};

}  // namespace Halcyra
