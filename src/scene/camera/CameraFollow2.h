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
  const Vell::Ref<Vell::AudioListener>& AudioListener() const { return audioListener; }
  void SetAudioListener(const Vell::Ref<Vell::AudioListener>& value) { audioListener = value; }
  /// Made when the camera starts; none before.
  const Vell::Ref<Vell::Transform>& FocalPoint() const { return focalPoint; }
  /// The pitch (x) and yaw (y) asked for.
  Vell::Vector2 Angle() const { return angle; }
  /// The distance that the smoothing has reached.
  float SmoothedDistance() const { return oldDistance; }

  /// Shows the requested rotation in the next frame without smoothing.
  void SyncRotation();
  /// Puts the focal point at the target, shifted by `TargetOffset` turned with the target.
  void MoveToTarget();
  void SyncImmediate();
  /// Turns by a swipe in the gesture's screen units.
  void Swipe(float x, float y);
  /// Zooms by a pinch delta: 100 is 3 units closer.
  void Pinch(float delta);
  void ClampRotationAndDistance();
  /// The height of the first walkable surface under a place, or the place's own height over none.
  static float GetHeight(Vell::Vector3 position);

  Vell::Vector3 TargetOffset;   ///< The focal point's offset from the target, in the target's frame.
  float SmoothOffsetSpeed = 5;  ///< Idle.
  bool AllowRotation = true;
  bool AllowXRotation = true;         ///< Whether swipes change the pitch.
  bool AllowYRotation = true;         ///< Whether swipes change the yaw.
  Vell::Vector2 OriginAngle{45, 10};  ///< Pitch and yaw at the start.
  Vell::Vector2 RotationSensitivity{5, 5};
  float MinPitchAngle = 15;
  float MaxPitchAngle = 55;
  float MinYawAngle = -10;       ///< Idle.
  float MaxYawAngle = 10;        ///< Idle.
  float RotationSmoothing = 20;  ///< Per second.
  bool AutoSmoothing = true;     ///< Idle.
  bool AllowZoom = true;
  float Distance = 9;
  float MaxDistance = 13;
  float MinDistance = 1;
  float ZoomSmoothing = 10;  ///< Per second.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  Vell::Quaternion RequestedRotation() const { return Vell::Quaternion::Euler(angle.x, angle.y, 0); }
  void KeepCameraAboveGround() const;

  Vell::Ref<Vell::Transform> target;
  Vell::Ref<Vell::AudioListener> audioListener;
  float oldDistance = 0;  ///< From 0, so that the first frames zoom out from the focal point.
  Vell::Quaternion oldRotation = Vell::Quaternion::Identity;
  Vell::Vector2 angle;
  Vell::Vector3 currentOffset;  ///< The smoothed offset of the focal point.
  Vell::Ref<Vell::Transform> focalPoint;
  Vell::Ref<Vell::Transform> cameraTransform;  ///< The child camera, found when the rig starts.
  Vell::Vector3 cameraLocalPosition;           ///< Its local position then.
};

}  // namespace Halcyra
