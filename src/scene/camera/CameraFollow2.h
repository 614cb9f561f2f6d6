#pragma once

#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "scene/camera/CameraRig.h"

namespace Vell {
class AudioListener;
class Camera;
}  // namespace Vell

namespace Halcyra {

/// A plain orbit camera: its rig turns about a focal point that follows `Target`, at a pitch, yaw and distance that
/// swipes and pinches change, smoothing both each frame. It has no building pull-in and no auto-rotation; its child
/// camera keeps half a unit above the walkable ground. Angles are degrees, distances world units, times seconds of
/// game time. Fields described as idle are kept for the scripts and change nothing.
class CameraFollow2 final : public CameraRig {
 public:
  static void Describe(Vell::TypeBuilder<CameraFollow2>& type);

  /// The object's camera, added when it has none.
  static CameraFollow2& Bind(Vell::GameObject& object);

  const Vell::Ref<Vell::Transform>& Target() const { return target; }
  /// Takes the target, even the same one again, and moves the focal point to it.
  void SetTarget(const Vell::Ref<Vell::Transform>& value);
  /// The listener that is kept at the target, so that sounds are heard from where the hero stands.
  const Vell::Ref<Vell::AudioListener>& AudioListener() const { return audioListener; }
  void SetAudioListener(const Vell::Ref<Vell::AudioListener>& value) { audioListener = value; }
  const Vell::Ref<Vell::Transform>& FocalPoint() const { return focalPoint; }
  Vell::Vector2 Angle() const { return angle; }
  /// The distance that the smoothing has reached.
  float SmoothedDistance() const { return oldDistance; }

  /// Shows the requested rotation in the next frame without smoothing.
  void SyncRotation();
  /// Puts the focal point at the target, shifted by `TargetOffset` turned with the target.
  void MoveToTarget();
  /// Moves the focal point to the target now, when there is one.
  void SyncImmediate();
  /// Turns by a swipe in the gesture's screen units.
  void Swipe(float x, float y);
  /// Zooms by a pinch delta: 100 is 3 units closer.
  void Pinch(float delta);
  /// Brings the distance and the pitch back within their limits.
  void ClampRotationAndDistance();
  /// The height of the first walkable surface under a place, or the place's own height over none.
  static float GetHeight(Vell::Vector3 position);

  Vell::Vector3 TargetOffset;               ///< The focal point's offset from the target, in the target's frame.
  float SmoothOffsetSpeed = 5;              ///< Idle.
  bool AllowRotation = true;                ///< Whether swipes turn the camera at all.
  bool AllowXRotation = true;               ///< Whether swipes change the pitch.
  bool AllowYRotation = true;               ///< Whether swipes change the yaw.
  Vell::Vector2 OriginAngle{45, 10};        ///< Pitch and yaw at the start.
  Vell::Vector2 RotationSensitivity{5, 5};  ///< Degrees of pitch and of yaw for ten units of swipe.
  float MinPitchAngle = 15;                 ///< The lowest that the camera looks down.
  float MaxPitchAngle = 55;                 ///< The steepest that the camera looks down.
  float MinYawAngle = -10;                  ///< Idle.
  float MaxYawAngle = 10;                   ///< Idle.
  float RotationSmoothing = 20;             ///< Per second.
  bool AutoSmoothing = true;                ///< Idle.
  bool AllowZoom = true;                    ///< Whether pinches change the distance.
  float Distance = 9;                       ///< The distance from the focal point asked for.
  float MaxDistance = 13;                   ///< The farthest that pinches take the camera.
  float MinDistance = 1;                    ///< The nearest that pinches take the camera.
  float ZoomSmoothing = 10;                 ///< Per second.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Vell::Quaternion RequestedRotation() const { return Vell::Quaternion::Euler(angle.x, angle.y, 0); }
  void KeepCameraAboveGround() const;

  Vell::Ref<Vell::Transform> target;             ///< What the focal point follows.
  Vell::Ref<Vell::AudioListener> audioListener;  ///< The listener kept at the target.
  float oldDistance = 0;                         ///< From 0, so that the first frames zoom out from the focal point.
  Vell::Quaternion oldRotation = Vell::Quaternion::Identity;  ///< The rotation that the smoothing has reached.
  Vell::Vector2 angle;                                        ///< The pitch (x) and yaw (y) asked for.
  Vell::Vector3 currentOffset;                                ///< The smoothed offset of the focal point.
  Vell::Ref<Vell::Transform> focalPoint;       ///< The point that the rig turns about; made when the camera starts.
  Vell::Ref<Vell::Transform> cameraTransform;  ///< The child camera, found when the rig starts.
  Vell::Vector3 cameraLocalPosition;           ///< Its local position then.
};

}  // namespace Halcyra
