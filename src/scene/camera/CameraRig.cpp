/*
 * Keeps the field of view in the rig and copies it to the camera after a change, whether that
 * comes from the setter or from a tween step.
 */
#include "scene/camera/CameraRig.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Halcyra {

using namespace Vell;

void CameraRig::SetFieldOfView(float value) {
  // An equal value returns before the camera is touched; a camera that arrived later gets the
  // value through `SyncFieldOfView`.
  if (value == fieldOfView) return;
  fieldOfView = value;
  SyncFieldOfView();
}

void CameraRig::SyncFieldOfView() {
  // The camera is looked up on each call. Without one the value is just kept.
  if (Camera* camera = RigCamera()) camera->SetFieldOfView(fieldOfView);
}

TweenHandle CameraRig::DOFieldOfView(float endValue, float duration) {
  // Both closures hold this reference, so the rig object outlives the tween's use of it.
  const Ref<CameraRig> self = this;
  return Tweens::To<float>([self] { return self->fieldOfView; },
                           [self](const float& value) {
                             self->fieldOfView = value;
                             self->SyncFieldOfView();
                           },
                           endValue, duration)
      ->SetTarget(self);
}

Camera* CameraRig::RigCamera() const { return GetGameObject().GetComponentInChildren<Camera>(); }

void CameraRig::Describe(TypeBuilder<CameraRig>& type) {
  type.Field("fieldOfView", &CameraRig::fieldOfView)
      .Property("FieldOfView", &CameraRig::FieldOfView, &CameraRig::SetFieldOfView)
      .Method("SyncFieldOfView", &CameraRig::SyncFieldOfView)
      .Method("DOFieldOfView", &CameraRig::DOFieldOfView);
}

}  // namespace Halcyra
