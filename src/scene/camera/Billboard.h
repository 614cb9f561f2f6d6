#pragma once

#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Camera;
}

namespace Halcyra {

/// Turns its object's forward axis against the camera's: every frame for `cam` (or the main camera), and again for
/// each camera that is about to draw it, so that every view sees it face on.
class Billboard final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Billboard>& type);

  /// How far the object turns to face the camera.
  enum class Axis {
    up = 0,         ///< Turns only about the vertical axis.
    billboard = 1,  ///< Turns fully.
  };

  /// The direction the object faces for a camera: against its forward direction, normalised; zero when that is
  /// vanishingly short, and (1, 1, 1) without a camera.
  Vell::Vector3 AxisFor(const Vell::Camera* camera) const;

  Axis axis = Axis::billboard;  ///< Whether it turns fully or only about the vertical.
  Vell::Ref<Vell::Camera> cam;  ///< None is the main camera.

 private:
  void OnUpdate() override;
  void OnWillRenderObject() override;

  void Face(const Vell::Camera* camera);
};

}  // namespace Halcyra
