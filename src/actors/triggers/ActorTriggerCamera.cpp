/*
 * Answers the animation events of two kinds of trigger by looking up scene objects: one row notes
 * the main camera, the other also the CameraFollow above it. The lookup is repeated at each event,
 * so a row follows a change of main camera only from its next event on. The settings take no part
 * in it and are just published through the two Describe methods.
 */
#include "actors/triggers/ActorTriggerCamera.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "scene/camera/CameraFollow.h"

namespace Halcyra {

using namespace Vell;

void ActorTriggerCameraShake::OnEventTriggered(Transform* /*source*/, Transform* /*target*/,
                                               const AnimatorStateInfo& /*state*/) {
  mainCamera = Camera::Main();
}

CameraFollow* ActorTriggerCameraFOV::CameraFollower() const { return cameraFollow.Get(); }

void ActorTriggerCameraFOV::OnEventTriggered(Transform* /*source*/, Transform* /*target*/,
                                             const AnimatorStateInfo& /*state*/) {
  Camera* camera = Camera::Main();
  mainCamera = camera;
  if (!camera || !camera->IsActiveAndEnabled()) return;
  // The search climbs from the camera's own object, so the follower may sit on a parent that
  // carries the camera.
  cameraFollow = camera->GetGameObject().GetComponentInParent<CameraFollow>();
  fadeTime = 0;
}

void ActorTriggerCameraShake::Describe(TypeBuilder<ActorTriggerCameraShake>& type) {
  using Self = ActorTriggerCameraShake;
  type.Field("duration", &Self::duration)
      .Field("intensity", &Self::intensity)
      .Field("damper", &Self::damper)
      .Property("Duration", &Self::Duration)
      .Property("Intensity", &Self::Intensity)
      .Property("Damper", &Self::Damper);
}

void ActorTriggerCameraFOV::Describe(TypeBuilder<ActorTriggerCameraFOV>& type) {
  using Self = ActorTriggerCameraFOV;
  type.Field("filedOfView", &Self::filedOfView)
      .Field("duration", &Self::duration)
      .Property("FiledOfView", &Self::FiledOfView)
      .Property("Duration", &Self::Duration)
      .Property("MainCamera", &Self::MainCamera)
      .Property("CameraFollow", &Self::CameraFollower)
      .Property("FadeTime", &Self::FadeTime);
}

}  // namespace Halcyra
