#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Vell {
class Camera;
}  // namespace Vell

namespace Halcyra {

/// What the follow cameras share: a rig whose first camera, on it or below it, shows the field of view it holds.
class CameraRig : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CameraRig>& type);

  /// The field of view in degrees that the rig's camera shows.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value);
  /// Gives `fieldOfView` to the first camera on the rig or below it.
  void SyncFieldOfView();
  /// Moves the field of view there over that many seconds.
  Vell::TweenHandle DOFieldOfView(float endValue, float duration);

 protected:
  Vell::Camera* RigCamera() const;

  float fieldOfView = 45;
};

}  // namespace Halcyra
