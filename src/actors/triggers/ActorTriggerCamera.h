#pragma once

#include "actors/triggers/ActorTriggerBase.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/render/Camera.h"

namespace Halcyra {

class CameraFollow;

/// The settings of a camera shake. Its event only looks for the main camera; the camera does not move.
class ActorTriggerCameraShake final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerCameraShake>& type);

  float Duration() const { return duration; }
  Vell::Vector3 Intensity() const { return intensity; }
  const Vell::AnimationCurve& Damper() const { return damper; }

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;

  float duration = 0.25F;                                                  ///< Seconds.
  Vell::Vector3 intensity{0, 0.25F, 0.25F};                                ///< Units along each axis.
  Vell::AnimationCurve damper = Vell::AnimationCurve::Linear(0, 1, 1, 0);  ///< Over the normalised duration.
  Vell::Ref<Vell::Camera> mainCamera;
};

/// The settings of a field-of-view change. Its event records the main camera and the camera follower above it; the
/// view does not change.
class ActorTriggerCameraFOV final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerCameraFOV>& type);

  float FiledOfView() const { return filedOfView; }
  float Duration() const { return duration; }
  /// The main camera as the last event found it; nil before any event, or once it has gone.
  Vell::Camera* MainCamera() const { return mainCamera.Get(); }
  /// The camera follower above the main camera, as the last event found it; nil when there was none.
  CameraFollow* CameraFollower() const;
  /// Seconds into the change; each event sets it to 0, and nothing advances it.
  float FadeTime() const { return fadeTime; }

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;

  float filedOfView = -5;  ///< Degrees added to the view.
  float duration = 0.5F;   ///< Seconds.
  Vell::Ref<Vell::Camera> mainCamera;
  Vell::Ref<CameraFollow> cameraFollow;
  float fadeTime = 0;
};

}  // namespace Halcyra
