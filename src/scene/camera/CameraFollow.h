#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "scene/camera/CameraRig.h"

namespace Vell {
class AudioListener;
class Camera;
}  // namespace Vell

namespace Halcyra {

/// The main game camera. It sits on a rig that carries the scene camera as a child and orbits a focal point that
/// follows `Target`, at a pitch, yaw and distance that swipes and pinches change. Each frame it smooths its turning and
/// zoom, lifts the camera in close-ups, pulls in while a building on the layer "BigBuilding" stands between the focal
/// point and the camera and goes back once it is passed, stays 1.5 above the ground ("Walkable" and "Water"), and can
/// turn itself behind the target. It also ticks the camera-distance culling and carries the audio listener.
/// Angles are degrees (pitch about the camera's right, yaw about world up), distances world units, times seconds of
/// game time. Fields described as idle are kept for the scripts and change nothing.
class CameraFollow final : public CameraRig {
 public:
  static void Describe(Vell::TypeBuilder<CameraFollow>& type);

  /// The object's follower, added when it has none.
  static CameraFollow& Bind(Vell::GameObject& object);
  /// Sets the field of view of the main camera's follower to 0, when the main camera is active and has one.
  static void ForceReSetCamera();

  const Vell::Ref<Vell::Transform>& Target() const { return target; }
  /// Another target, or none, is taken and the focal point moves to it.
  void SetTarget(const Vell::Ref<Vell::Transform>& value);
  float Distance() const { return distance; }
  /// The distance asked for; the distance-change callback runs after each write.
  void SetDistance(float value);
  /// Whether the camera swings itself behind the target once it has stood sideways to it for a while; off while the rig
  /// is disabled.
  bool AutoRotation() const { return autoRotation; }
  void SetAutoRotation(bool value) { autoRotation = value; }
  bool StopCameraUpdate() const { return stopCameraUpdate; }
  /// While set nothing moves and the culling does not tick.
  void SetStopCameraUpdate(bool value) { stopCameraUpdate = value; }
  /// The listener that the rig keeps at the target's position each frame; none keeps none.
  const Vell::Ref<Vell::AudioListener>& AudioListener() const { return audioListener; }
  void SetAudioListener(const Vell::Ref<Vell::AudioListener>& value) { audioListener = value; }
  /// The object that follows the target and that the camera orbits; none after `ClearFocalPoint`.
  const Vell::Ref<Vell::Transform>& FocalPoint() const { return focalPoint; }
  /// The pitch (x) and yaw (y) asked for.
  Vell::Vector2 Angle() const { return angle; }
  /// The distance that the player had chosen before a building pulled the camera in; 0 when none did.
  float PreferDistance() const { return preferDistance; }

  /// Puts the focal object at the target, shifted by `TargetOffset` turned with the target.
  void MoveToTarget();
  /// Without an object a new "CamerafocalPoint" at the scene root becomes the focal object, and the earlier one stays
  /// where it is; with one, the earlier focal object is destroyed and the given one adopted.
  void CreateFocalPoint(const Vell::Ref<Vell::GameObject>& object);
  /// Lets go of the focal object without destroying it.
  void ClearFocalPoint() { focalPoint = nullptr; }
  /// None clears it.
  void SetDistanceChangeCallback(Vell::Action callback) { onDistanceChangeHandle = std::move(callback); }
  /// Turns by a swipe in the gesture's screen units. At the lowest pitch a vertical swipe zooms first.
  void Swipe(float x, float y);
  /// Zooms by a pinch delta: 100 is 3 units closer. The callback runs twice, before and after the clamp.
  void Pinch(float delta);
  /// Moves the focal point to the target now and forgets the auto-rotation's memory.
  void SyncImmediate();
  /// Shows the requested rotation in the next frame without smoothing.
  void SyncRotation();
  /// Brings the distance and the pitch back within their limits at once.
  void ClampRotationAndDistance();
  /// Sets `OriginAngle` and the requested angle; the view turns there smoothly.
  void ChangeAngle(float pitch, float yaw);
  /// Does nothing; kept for the scripts that call it.
  void SetIsFlyState(bool /*flag*/) {}

  Vell::Vector3 TargetOffset;     ///< The focal point's world offset from the target, at or beyond `ChangeDistance`.
  Vell::Vector3 TargetOffsetMin;  ///< The offset in close-ups at `MinDistance`.
  Vell::Vector3 TargetOffsetMax;  ///< The offset in close-ups at `MaxDistance`.
  float SmoothOffsetSpeed = 5;    ///< Idle.
  bool AllowRotation = true;      ///< Whether swipes and auto-rotation turn the camera.
  bool IsChangeAngle = false;     ///< Idle.
  bool AllowXRotation = true;     ///< Whether swipes change the pitch.
  bool AllowYRotation = true;     ///< Whether swipes and auto-rotation change the yaw.
  bool IsQingGongEnable = false;  ///< Over no ground the camera may go below the focal point, for light-body jumps.
  float maxDistanceOffset = 0;    ///< The camera's lift in close-ups at `MaxDistance`.
  float minDistanceOffset = 0;    ///< The extra lift in close-ups at `MinDistance`.
  Vell::Vector2 OriginAngle{45, 10};        ///< Pitch and yaw at the start and after `ChangeAngle`.
  Vell::Vector2 RotationSensitivity{5, 5};  ///< Pitch and yaw gain of swipes.
  float MinPitchAngle = 15;                 ///< The lowest pitch that swipes reach.
  float MaxPitchAngle = 55;                 ///< The highest pitch that swipes reach.
  float MinYawAngle = -10;                  ///< Idle.
  float MaxYawAngle = 10;                   ///< Idle.
  float RotationSmoothing = 20;             ///< Per second.
  bool AutoSmoothing = true;                ///< Idle.
  bool AllowZoom = true;                    ///< Whether pinches change the distance.
  float MaxDistance = 13;                   ///< The farthest that pinches zoom out.
  float MinDistance = 1;                    ///< The nearest that pinches zoom in.
  float ChangeDistance = 5;                 ///< Below this smoothed distance the close-up offsets apply.
  float ZoomSmoothing = 10;                 ///< Per second.
  float autoRotationCD = 2;                 ///< Idle.
  float autoRotationSpeedX = 30;            ///< Idle.
  float autoRotationSpeedY = 30;            ///< Idle.
  float bestRotationX = 105;                ///< Idle.

 private:
  void OnCreate() override { CreateFocalPoint(nullptr); }
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  Vell::Quaternion RequestedRotation() const;
  void ForgetAutoRotation();
  void AutoRotate();
  /// The camera's place for this frame, before the ground and buildings have their say.
  Vell::Vector3 SmoothedPlace(float seconds, Vell::Vector3& focus);
  void PullInForBuildings(Vell::Vector3 focus, Vell::Vector3 place, float smoothed);
  Vell::Vector3 KeptAboveGround(Vell::Vector3 focus, Vell::Vector3 place) const;

  Vell::Ref<Vell::Transform> target;             ///< What the focal point follows; none leaves the camera where it is.
  Vell::Ref<Vell::AudioListener> audioListener;  ///< Kept at the target's position.
  bool autoRotation = false;                     ///< Swings the camera behind the target.
  float oldDistance = 0;                         ///< The smoothed distance used last frame.
  Vell::Quaternion oldRotation = Vell::Quaternion::Identity;  ///< The smoothed rotation shown last frame.
  Vell::Vector2 angle;
  Vell::Ref<Vell::Transform> focalPoint;            ///< The object that the camera orbits.
  Vell::Vector3 freeCameraLocalPosition{0, 0, -3};  ///< The child camera's place while the rig is disabled.
  float lastNor = 0;                                ///< The auto-rotation's last direction: 1, -1, or 0 for none.
  float lastAngle = 0;                              ///< Its alignment when that direction was taken.
  float lateCorrect = 0;                            ///< How long a reversed direction has lasted.
  bool stopCameraUpdate = false;
  Vell::Action onDistanceChangeHandle;
  float PreferZoomSmoothing = 10;  ///< The zoom smoothing to put back after a return from a building.
  float preferDistance = 0;
  float distance = 12;  ///< The distance from the focal point asked for; the camera zooms there smoothly.
  bool holdsPreferZoomSmoothing = false;  ///< A return has saved the zoom smoothing, which is not yet back.
};

}  // namespace Halcyra
