/*
 * Moves a camera rig around a focal point that follows a target. Input such as `Swipe` and `Pinch`
 * changes only the requested `angle` and `distance`. `OnLateUpdate` eases `oldRotation` and
 * `oldDistance` towards them, checks for buildings, lifts the place above the ground and then
 * moves and aims the transform. `PullInForBuildings` writes `distance` too and keeps the earlier
 * value in `preferDistance` until the camera is back, with 0 meaning that nothing is pending.
 */
#include "scene/camera/CameraFollow.h"

#include <cmath>

#include "core/facade/UtilVx.h"
#include "core/layers/GameLayers.h"
#include "engine/application/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "scene/culling/CameraCullObjMgr.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float buildingMargin = 2;        ///< The camera stops this short of a building.
constexpr float returnZoomSmoothing = 20;  ///< How fast the camera goes back once a building is passed.
constexpr float groundClearance = 1.5F;
// Rays start at this height and run twice as far down, so they find ground between 1000 and -1000.
constexpr float probeHeight = 1000;

std::optional<RaycastHit> CastDown(float x, float z, LayerMask layers) {
  return Physics::Raycast(Ray({x, probeHeight, z}, Vector3::Down), {.maxDistance = 2 * probeHeight, .layers = layers});
}

}  // namespace

CameraFollow& CameraFollow::Bind(GameObject& object) { return object.GetOrAddComponent<CameraFollow>(); }

void CameraFollow::ForceReSetCamera() {
  Camera* main = Camera::Main();
  if (!main || !main->GetGameObject().ActiveInHierarchy() || !main->Enabled()) return;
  // Searched upwards from the main camera, as the follower may sit on a parent of the camera's
  // object.
  if (CameraFollow* follower = main->GetGameObject().GetComponentInParent<CameraFollow>()) follower->SetFieldOfView(0);
}

void CameraFollow::SetTarget(const Ref<Transform>& value) {
  // An unchanged target leaves the focal point where it is. An empty value always passes and
  // clears the target, after which the update methods stop following.
  if (value && value == target) return;
  target = value;
  MoveToTarget();
}

void CameraFollow::SetDistance(float value) {
  distance = value;
  // Called on each set, even when the value is the same. The value is not clamped here; callers
  // that need the limits clamp it themselves.
  if (onDistanceChangeHandle) onDistanceChangeHandle();
}

void CameraFollow::MoveToTarget() {
  // Here the offset turns with the target. `SmoothedPlace` puts the point in place again on each
  // late update.
  if (target && focalPoint) focalPoint->SetPosition(target->Position() + target->Rotation() * TargetOffset);
}

void CameraFollow::CreateFocalPoint(const Ref<GameObject>& object) {
  if (!object) {
    GameObject& made = *Create<GameObject>("CamerafocalPoint");
    // Moved so that the new point belongs to the follower's own scene.
    if (Scene* own = GetGameObject().GetScene(); own && made.GetScene() != own) made.MoveToScene(*own);
    focalPoint = made.GetTransform();
  } else if (!focalPoint || &focalPoint->GetGameObject() != object.Get()) {
    // The follower owns its focal point: the old object is destroyed on replacement and the last
    // one in `OnDestroy`. Handing in the current object again skips this branch, or it would be
    // destroyed while still in use.
    if (focalPoint) Destroy(focalPoint->GetGameObject());
    focalPoint = object->GetTransform();
  }
  MoveToTarget();
}

void CameraFollow::Swipe(float x, float y) {
  if (!AllowRotation) return;
  if (AllowXRotation) {
    const bool atLowestPitch = angle.x - MinPitchAngle <= 0.1F;
    const bool canZoomIn = y > 0 && distance - MinDistance > 0.01F;
    const bool canZoomOut = y < 0 && MaxDistance - distance > 0.01F;
    // At the lowest pitch a vertical swipe zooms instead of tilting. Swiping down there first
    // moves the camera out to `MaxDistance`, and only then does the pitch rise.
    if (atLowestPitch && (canZoomIn || canZoomOut)) {
      Pinch(2 * y);
    } else {
      // With a sensitivity of 5 and `y` of 4 the pitch falls by 2 degrees, unless `MinPitchAngle`
      // stops it.
      angle.x = Math::Clamp(angle.x - 0.1F * RotationSensitivity.x * y, MinPitchAngle, MaxPitchAngle);
    }
  }
  // Yaw is not bounded here and may grow past a full turn; as a rotation, 370 degrees is the same
  // as 10.
  if (AllowYRotation) angle.y += 0.1F * RotationSensitivity.y * x;
}

void CameraFollow::Pinch(float delta) {
  if (!AllowZoom) return;
  // A positive delta brings the camera nearer: 100 takes 3 off the distance before the limits
  // apply.
  SetDistance(distance - 0.03F * delta);
  SetDistance(Math::Clamp(distance, MinDistance, MaxDistance));
}

void CameraFollow::SyncImmediate() {
  if (!target) return;
  MoveToTarget();
  ForgetAutoRotation();
}

// Drops the easing that is left, so the next late update starts from the requested rotation.
void CameraFollow::SyncRotation() { oldRotation = RequestedRotation(); }

void CameraFollow::ClampRotationAndDistance() {
  SetDistance(Math::Clamp(distance, MinDistance, MaxDistance));
  angle.x = Math::Clamp(angle.x, MinPitchAngle, MaxPitchAngle);
}

void CameraFollow::ChangeAngle(float pitch, float yaw) {
  // `OnStart` takes its angle from here, so one chosen before the start is not lost.
  OriginAngle = {pitch, yaw};
  angle = OriginAngle;
  ForgetAutoRotation();
}

void CameraFollow::OnStart() {
  // The eased values start at the requested ones, so the first frames do not sweep in from
  // elsewhere.
  oldDistance = distance;
  angle = OriginAngle;
  const Quaternion rotation = RequestedRotation();
  if (focalPoint) {
    const Vector3 focus = focalPoint->Position();
    GetTransform().SetPosition(focus - rotation * Vector3::Forward * distance);
    GetTransform().LookAt(focus);
    oldRotation = GetTransform().Rotation();
  } else {
    oldRotation = rotation;
  }
  SyncFieldOfView();
}

void CameraFollow::OnUpdate() {
  if (stopCameraUpdate) return;
  // Culling is updated even without a target; only `stopCameraUpdate` halts it.
  CameraCullObjMgr::Instance().UpdateCull();
  if (!target) return;
  if (!autoRotation) {
    // Clearing the memory while switched off means that a later switch-on turns at once, without
    // the wait for a flipped direction.
    ForgetAutoRotation();
  } else if (AllowYRotation) {
    AutoRotate();
  }
}

void CameraFollow::OnLateUpdate() {
  if (stopCameraUpdate || !target || !focalPoint) return;
  Vector3 focus;
  Vector3 place = SmoothedPlace(Time::DeltaTime(), focus);
  // `SmoothedPlace` has just updated `oldDistance`, so it has to run first. `place` goes in by
  // value: a building changes `distance`, and the camera eases towards that from the next late
  // update on.
  PullInForBuildings(focus, place, oldDistance);
  place = KeptAboveGround(focus, place);
  GetTransform().SetPosition(place);
  // Aimed last, because both the ground and the close-up offset may have moved the place away from
  // the eased rotation.
  GetTransform().LookAt(focus);
  // The listener sits at the target, so what is heard does not depend on the zoom.
  if (audioListener) audioListener->GetTransform().SetPosition(target->Position());
}

void CameraFollow::OnDisable() {
  if (Camera* camera = RigCamera()) camera->GetTransform().SetLocalPosition(freeCameraLocalPosition);
  autoRotation = false;
}

void CameraFollow::OnDestroy() {
  if (focalPoint) Destroy(focalPoint->GetGameObject());
}

Quaternion CameraFollow::RequestedRotation() const { return Quaternion::Euler(angle.x, angle.y, 0); }

void CameraFollow::ForgetAutoRotation() {
  lastNor = 0;
  lastAngle = 0;
  lateCorrect = 0;
}

void CameraFollow::AutoRotate() {
  const Vector3 toTarget = target->Position() - GetTransform().Position();
  const Vector3 facing = target->Forward();
  // Positive when the line of sight points clockwise of the target's facing, seen from above.
  // Facing (0, 0, 1) with `toTarget` (3, 0, 4) gives a side of 3 and an alignment of 4, so the yaw
  // is turned down.
  const float side = toTarget.x * facing.z - toTarget.z * facing.x;
  const float alignment = Vector3::Dot(toTarget, facing);
  // Nothing to do within one unit of the line behind the target. The NaN tests are needed because
  // comparisons with NaN are false and would let it through to the turning.
  if (std::isnan(side) || std::isnan(alignment) || (std::abs(side) <= 1 && alignment >= 0)) return;

  const float direction = side < 0 ? 1 : -1;
  const float seconds = Time::DeltaTime();
  if (lastNor != 0 && lastNor != direction && std::abs(lastAngle - alignment) <= 5) {
    // The direction flipped while the alignment barely moved: wait a little before turning back.
    lateCorrect += seconds;
    if (lateCorrect < 1.5F) return;
  }
  lastNor = direction;
  lastAngle = alignment;
  lateCorrect = 0;
  // Goes through `Swipe` so that `AllowRotation` and the sensitivity apply; a `y` of 0 leaves a
  // pitch within its limits alone. A frame of 0.02 s passes 1 or -1.
  Swipe(direction * seconds * 50, 0);
}

// Also advances state: it stores the eased rotation and distance and moves the focal point, so it
// must run once per frame. With a `ZoomSmoothing` of 10 and 0.02 s the share is 0.1, taking a
// distance of 8 to 8.2 on its way to 10.
Vector3 CameraFollow::SmoothedPlace(float seconds, Vector3& focus) {
  oldRotation = Quaternion::Slerp(oldRotation, RequestedRotation(), seconds * RotationSmoothing * 0.5F);
  // Clamped like the turning, so that a long frame lands on the distance instead of overshooting it.
  const float smoothed = oldDistance + (distance - oldDistance) * Math::Clamp01(seconds * ZoomSmoothing * 0.5F);
  // 0 at the nearest distance and 1 at the farthest: 4 between 2 and 10 gives 0.25. Equal limits
  // give 1 and avoid a division by zero.
  const float zoom =
      MaxDistance > MinDistance ? Math::Clamp01((smoothed - MinDistance) / (MaxDistance - MinDistance)) : 1;
  const bool closeUp = smoothed < ChangeDistance;

  const Vector3 targetPlace = target->Position();
  focus = targetPlace + (closeUp ? Vector3::Lerp(TargetOffsetMin, TargetOffsetMax, zoom) : TargetOffset);
  focalPoint->SetPosition(focus);
  Vector3 place = focus - oldRotation * Vector3::Forward * smoothed;
  oldDistance = smoothed;

  if (closeUp) {
    // Blends from the doubled height at zoom 0 to `maxDistanceOffset` at zoom 1. Three units above
    // the target, with offsets 0.5 and 1.5 and zoom 0.25, `height` is 3.5 and 3.5 + 0.25 * (1.5 -
    // 3.5) = 3 is added.
    const float height = std::max(0.0F, place.y - targetPlace.y) + minDistanceOffset;
    place.y += height + zoom * (maxDistanceOffset - height);
  }
  return place;
}

void CameraFollow::PullInForBuildings(Vector3 focus, Vector3 place, float smoothed) {
  const Vector3 away = place - focus;
  const float length = away.Magnitude();
  // Probes as far as the wanted distance, not the pulled-in one. Otherwise the building would drop
  // out of reach once the camera had moved in, and the camera would swing back and forth.
  const float reach = (preferDistance > 0 ? preferDistance : distance) + buildingMargin;
  const std::optional<RaycastHit> hit =
      length > 0.00001F ? Physics::Raycast(Ray(focus, away / length),
                                           {.maxDistance = reach, .layers = Layers::Mask(GameLayers::BigBuilding())})
                        : std::nullopt;

  if (hit) {
    // Saved on the first hit only. With a distance of 10 and a building at 7, 10 is kept and the
    // distance becomes 5; later hits must not overwrite the 10.
    if (preferDistance == 0) preferDistance = distance;
    const float pulled = hit->distance - buildingMargin;
    // A building too close to the focal point leaves the distance as it is, so the camera is not
    // pushed into or past the point.
    if (pulled > 1) SetDistance(pulled);
  } else if (preferDistance > 0) {
    // Saved once per return: a new hit and a second return must not save the return's own smoothing.
    if (!holdsPreferZoomSmoothing) {
      PreferZoomSmoothing = ZoomSmoothing;
      holdsPreferZoomSmoothing = true;
    }
    ZoomSmoothing = returnZoomSmoothing;
    SetDistance(preferDistance);
  }

  // Exact comparison works because the return assigns `preferDistance` itself to `distance`. The
  // return to 10 is over once the eased distance is within 0.05 of it.
  if (preferDistance == distance && std::abs(smoothed - distance) < 0.05F) {
    preferDistance = 0;
    // Only what a return saved goes back; a pull-in that never returned leaves the scripts' smoothing alone.
    if (std::exchange(holdsPreferZoomSmoothing, false)) ZoomSmoothing = PreferZoomSmoothing;
  }
}

Vector3 CameraFollow::KeptAboveGround(Vector3 focus, Vector3 place) const {
  const LayerMask ground = Layers::Mask(GameLayers::Walkable()) | Layers::Mask(GameLayers::Water());
  if (const std::optional<RaycastHit> below = CastDown(place.x, place.z, ground)) {
    const std::optional<RaycastHit> belowFocus = CastDown(focus.x, focus.z, ground);
    // Nothing under the focal point counts as height 0, the sea level of many scenes.
    const float floor = std::max(below->point.y, belowFocus ? belowFocus->point.y : 0.0F) + groundClearance;
    // The higher of the two grounds counts: 3 under the camera and 5 under the focal point give a
    // floor of 6.5, so the camera does not sink into a dip beside the target.
    place.y = std::max(place.y, floor);
  } else if (place.y < focus.y + groundClearance && !IsQingGongEnable) {
    // With no ground below the camera, the focal point's height stands in for it, unless
    // `IsQingGongEnable` lets the camera go lower.
    place.y = focus.y + groundClearance;
  }
  return place;
}

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) {
  type.Field("target", &CameraFollow::target)
      .Field("audioListener", &CameraFollow::audioListener)
      .PublicField("TargetOffset", &CameraFollow::TargetOffset)
      .PublicField("TargetOffsetMin", &CameraFollow::TargetOffsetMin)
      .PublicField("TargetOffsetMax", &CameraFollow::TargetOffsetMax)
      .PublicField("SmoothOffsetSpeed", &CameraFollow::SmoothOffsetSpeed)
      .PublicField("AllowRotation", &CameraFollow::AllowRotation)
      .PublicField("IsChangeAngle", &CameraFollow::IsChangeAngle)
      .PublicField("AllowXRotation", &CameraFollow::AllowXRotation)
      .PublicField("AllowYRotation", &CameraFollow::AllowYRotation)
      .PublicField("IsQingGongEnable", &CameraFollow::IsQingGongEnable)
      .PublicField("maxDistanceOffset", &CameraFollow::maxDistanceOffset)
      .PublicField("minDistanceOffset", &CameraFollow::minDistanceOffset)
      .PublicField("OriginAngle", &CameraFollow::OriginAngle)
      .PublicField("RotationSensitivity", &CameraFollow::RotationSensitivity)
      .PublicField("MinPitchAngle", &CameraFollow::MinPitchAngle)
      .PublicField("MaxPitchAngle", &CameraFollow::MaxPitchAngle)
      .PublicField("MinYawAngle", &CameraFollow::MinYawAngle)
      .PublicField("MaxYawAngle", &CameraFollow::MaxYawAngle)
      .PublicField("RotationSmoothing", &CameraFollow::RotationSmoothing)
      .PublicField("AutoSmoothing", &CameraFollow::AutoSmoothing)
      .PublicField("AllowZoom", &CameraFollow::AllowZoom)
      .PublicField("MaxDistance", &CameraFollow::MaxDistance)
      .PublicField("MinDistance", &CameraFollow::MinDistance)
      .PublicField("ChangeDistance", &CameraFollow::ChangeDistance)
      .PublicField("ZoomSmoothing", &CameraFollow::ZoomSmoothing)
      .PublicField("autoRotationCD", &CameraFollow::autoRotationCD)
      .PublicField("autoRotationSpeedX", &CameraFollow::autoRotationSpeedX)
      .PublicField("autoRotationSpeedY", &CameraFollow::autoRotationSpeedY)
      .PublicField("bestRotationX", &CameraFollow::bestRotationX)
      .Field("autoRotation", &CameraFollow::autoRotation)
      .Field("oldDistance", &CameraFollow::oldDistance)
      .Field("oldRotation", &CameraFollow::oldRotation)
      .Field("angle", &CameraFollow::angle)
      .Field("focalPoint", &CameraFollow::focalPoint)
      .Field("freeCameraLocalPosition", &CameraFollow::freeCameraLocalPosition)
      .Field("lastNor", &CameraFollow::lastNor)
      .Field("lastAngle", &CameraFollow::lastAngle)
      .Field("lateCorrect", &CameraFollow::lateCorrect)
      .Field("stopCameraUpdate", &CameraFollow::stopCameraUpdate)
      .Field("PreferZoomSmoothing", &CameraFollow::PreferZoomSmoothing)
      .Field("preferDistance", &CameraFollow::preferDistance)
      .Field("distance", &CameraFollow::distance)
      .Property("Target", &CameraFollow::Target, &CameraFollow::SetTarget)
      .Property("Distance", &CameraFollow::Distance, &CameraFollow::SetDistance)
      .Property("AutoRotation", &CameraFollow::AutoRotation, &CameraFollow::SetAutoRotation)
      .Property("StopCameraUpdate", &CameraFollow::StopCameraUpdate, &CameraFollow::SetStopCameraUpdate)
      .Property("AudioListener", &CameraFollow::AudioListener, &CameraFollow::SetAudioListener)
      .Static("Bind", &CameraFollow::Bind)
      .Method("MoveToTarget", &CameraFollow::MoveToTarget)
      .Method("CreateFocalPoint", &CameraFollow::CreateFocalPoint, Value())
      .Method("ClearFocalPoint", &CameraFollow::ClearFocalPoint)
      .Method("SetDistanceChangeCallback", &CameraFollow::SetDistanceChangeCallback)
      .Method("Swipe", &CameraFollow::Swipe)
      .Method("Pinch", &CameraFollow::Pinch)
      .Method("SyncImmediate", &CameraFollow::SyncImmediate)
      .Method("SyncRotation", &CameraFollow::SyncRotation)
      .Method("ClampRotationAndDistance", &CameraFollow::ClampRotationAndDistance)
      .Method("ChangeAngle", &CameraFollow::ChangeAngle)
      .Method("SetIsFlyState", &CameraFollow::SetIsFlyState);
  // Registered under `UtilVx` rather than this class, so scripts reach it there; it is added
  // whenever this class is described.
  TypeBuilder<UtilVx>().Static("ForceReSetCamera", &CameraFollow::ForceReSetCamera);
}

}  // namespace Halcyra
