/*
 * Keeps a camera orbiting a focal point in two stages: swipes, pinches and the public fields
 * change only the requested `angle` and `Distance`, and each frame moves `oldRotation` and
 * `oldDistance` part of the way there. `OnStart` makes the focal object that the per-frame methods
 * need. `OnUpdate` then carries it along with the target, and `OnLateUpdate` places the rig around
 * it, so the rig works from this frame's focus. The lift above the ground comes after that, on the
 * child camera alone, and leaves the rig on its orbit.
 */
#include "scene/camera/CameraFollow2.h"

#include "core/layers/EditorSupport.h"
#include "engine/application/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float groundClearance = 0.5F;
// Rays start at this height and run twice as far, so they meet surfaces between y = 1000 and y =
// -1000.
constexpr float probeHeight = 1000;

// The ray ignores the height of the place asked about. In a column with several walkable surfaces
// it finds the topmost one, even when the place lies beneath it.
std::optional<RaycastHit> CastDown(float x, float z) {
  return Physics::Raycast(Ray({x, probeHeight, z}, Vector3::Down),
                          {.maxDistance = 2 * probeHeight, .layers = EditorSupport::LayerMask::Walkable()});
}

}  // namespace

CameraFollow2& CameraFollow2::Bind(GameObject& object) { return object.GetOrAddComponent<CameraFollow2>(); }

// Before the rig has started there is no focal point to move, so the target is only stored and
// `OnStart` does the placing. Passing none leaves the focal point where it last was.
void CameraFollow2::SetTarget(const Ref<Transform>& value) {
  target = value;
  MoveToTarget();
}

// With the smoothed rotation already equal to the requested one, the next slerp has nothing left
// to cover.
void CameraFollow2::SyncRotation() { oldRotation = RequestedRotation(); }

void CameraFollow2::MoveToTarget() {
  if (target && focalPoint) focalPoint->SetPosition(target->Position() + target->Rotation() * TargetOffset);
}

void CameraFollow2::SyncImmediate() {
  if (target) MoveToTarget();
}

// A positive `y` lowers the pitch: with sensitivity 5, a swipe of 10 takes it from 45 to 40. The
// yaw has no limits and may grow past 360.
void CameraFollow2::Swipe(float x, float y) {
  if (!AllowRotation) return;
  if (AllowXRotation) angle.x = Math::Clamp(angle.x - 0.1F * RotationSensitivity.x * y, MinPitchAngle, MaxPitchAngle);
  if (AllowYRotation) angle.y += 0.1F * RotationSensitivity.y * x;
}

// From a distance of 9, a delta of 100 gives 6, while 300 would give 0 and is held at
// `MinDistance`, 1. The rig follows over the next frames.
void CameraFollow2::Pinch(float delta) {
  if (AllowZoom) Distance = Math::Clamp(Distance - 0.03F * delta, MinDistance, MaxDistance);
}

// `Distance` is a public field that can be written without a check, and this brings such a value
// back: 20 becomes 13 with the default limits. Only the requested values change, so the view still
// glides there.
void CameraFollow2::ClampRotationAndDistance() {
  Distance = Math::Clamp(Distance, MinDistance, MaxDistance);
  angle.x = Math::Clamp(angle.x, MinPitchAngle, MaxPitchAngle);
}

// Where the ray finds nothing, the caller gets its own `position.y` back and cannot tell this from
// ground at that height.
float CameraFollow2::GetHeight(Vector3 position) {
  const std::optional<RaycastHit> ground = CastDown(position.x, position.z);
  return ground ? ground->point.y : position.y;
}

void CameraFollow2::OnStart() {
  GameObject& made = *Create<GameObject>("CamerafocalPoint");
  // The focal object must share the rig's scene, so it is moved when it was made in another one.
  if (Scene* own = GetGameObject().GetScene(); own && made.GetScene() != own) made.MoveToScene(*own);
  focalPoint = made.GetTransform();
  MoveToTarget();
  // Must be set before `RequestedRotation` is used below, which reads `angle`.
  angle = OriginAngle;
  const Vector3 focus = focalPoint->Position();
  GetTransform().SetPosition(focus - RequestedRotation() * Vector3::Forward * Distance);
  GetTransform().LookAt(focus, Vector3::Up);
  // Taken after `LookAt`, so that the smoothing starts from the view the rig really has.
  oldRotation = GetTransform().Rotation();
  if (Camera* camera = RigCamera()) {
    cameraTransform = camera->GetTransform();
    // Remembered before any ground lift has touched the camera, as each later frame starts again
    // from this place.
    cameraLocalPosition = cameraTransform->LocalPosition();
  }
}

void CameraFollow2::OnUpdate() {
  if (!target || !focalPoint) return;
  const Vector3 wanted = target->Rotation() * TargetOffset;
  // Only the offset is smoothed; the target's position is followed exactly, so running adds no lag
  // while a turn swings the offset round gradually. A frame of 0.02 s covers a tenth of what
  // remains, and one of 0.2 s or more covers it all.
  currentOffset = Vector3::Lerp(currentOffset, wanted, Math::Clamp01(Time::DeltaTime() * 5));
  focalPoint->SetPosition(target->Position() + currentOffset);
}

// Both smoothings cover a share of the remaining way. With the default speeds, a frame of 0.02 s
// turns 20 * 0.5 * 0.02 = 0.2 of the way and zooms 0.1 of it, so a distance of 0 heading for 9
// becomes 0.9.
void CameraFollow2::OnLateUpdate() {
  if (!target || !focalPoint) return;
  const float seconds = Time::DeltaTime();
  oldRotation = Quaternion::Slerp(oldRotation, RequestedRotation(), Math::Clamp01(seconds * RotationSmoothing * 0.5F));
  // Clamped, so that a long frame lands on the distance instead of overshooting it and swinging ever wider.
  oldDistance += (Distance - oldDistance) * Math::Clamp01(seconds * ZoomSmoothing * 0.5F);
  const Vector3 focus = focalPoint->Position();
  GetTransform().SetPosition(focus - oldDistance * (oldRotation * Vector3::Forward));
  GetTransform().LookAt(focus, Vector3::Up);
  // Has to follow the rig's move, because it works from the world position that the child takes
  // from the rig.
  KeepCameraAboveGround();
  if (audioListener) audioListener->GetTransform().SetPosition(target->Position());
}

void CameraFollow2::KeepCameraAboveGround() const {
  if (!cameraTransform) return;
  // Undoes last frame's lift first. Without this the camera would keep its raised place after the
  // ground had dropped away again.
  cameraTransform->SetLocalPosition(cameraLocalPosition);
  const Vector3 place = cameraTransform->Position();
  const std::optional<RaycastHit> ground = CastDown(place.x, place.z);
  // Over ground at 2, a camera at 2.3 is raised to 2.5, and one at 3 stays. Only the height
  // changes, so the camera keeps its place in x and z.
  if (ground && ground->point.y + groundClearance >= place.y) {
    cameraTransform->SetPosition({place.x, ground->point.y + groundClearance, place.z});
  }
}

// The idle fields are registered as well, though no method here reads them. `GetHeight`,
// `FocalPoint`, `Angle` and `SmoothedDistance` are not registered and serve C++ callers only.
void CameraFollow2::Describe(TypeBuilder<CameraFollow2>& type) {
  type.Field("target", &CameraFollow2::target)
      .Field("audioListener", &CameraFollow2::audioListener)
      .PublicField("TargetOffset", &CameraFollow2::TargetOffset)
      .PublicField("SmoothOffsetSpeed", &CameraFollow2::SmoothOffsetSpeed)
      .PublicField("AllowRotation", &CameraFollow2::AllowRotation)
      .PublicField("AllowXRotation", &CameraFollow2::AllowXRotation)
      .PublicField("AllowYRotation", &CameraFollow2::AllowYRotation)
      .PublicField("OriginAngle", &CameraFollow2::OriginAngle)
      .PublicField("RotationSensitivity", &CameraFollow2::RotationSensitivity)
      .PublicField("MinPitchAngle", &CameraFollow2::MinPitchAngle)
      .PublicField("MaxPitchAngle", &CameraFollow2::MaxPitchAngle)
      .PublicField("MinYawAngle", &CameraFollow2::MinYawAngle)
      .PublicField("MaxYawAngle", &CameraFollow2::MaxYawAngle)
      .PublicField("RotationSmoothing", &CameraFollow2::RotationSmoothing)
      .PublicField("AutoSmoothing", &CameraFollow2::AutoSmoothing)
      .PublicField("AllowZoom", &CameraFollow2::AllowZoom)
      .PublicField("Distance", &CameraFollow2::Distance)
      .PublicField("MaxDistance", &CameraFollow2::MaxDistance)
      .PublicField("MinDistance", &CameraFollow2::MinDistance)
      .PublicField("ZoomSmoothing", &CameraFollow2::ZoomSmoothing)
      .Field("oldDistance", &CameraFollow2::oldDistance)
      .Field("oldRotation", &CameraFollow2::oldRotation)
      .Field("angle", &CameraFollow2::angle)
      .Field("currentOffset", &CameraFollow2::currentOffset)
      .Field("focalPoint", &CameraFollow2::focalPoint)
      .Field("cameraTransform", &CameraFollow2::cameraTransform)
      .Field("cameraLocalPosition", &CameraFollow2::cameraLocalPosition)
      .Property("Target", &CameraFollow2::Target, &CameraFollow2::SetTarget)
      .Property("AudioListener", &CameraFollow2::AudioListener, &CameraFollow2::SetAudioListener)
      .Static("Bind", &CameraFollow2::Bind)
      .Method("SyncRotation", &CameraFollow2::SyncRotation)
      .Method("MoveToTarget", &CameraFollow2::MoveToTarget)
      .Method("SyncImmediate", &CameraFollow2::SyncImmediate)
      .Method("Swipe", &CameraFollow2::Swipe)
      .Method("Pinch", &CameraFollow2::Pinch)
      .Method("ClampRotationAndDistance", &CameraFollow2::ClampRotationAndDistance);
}

}  // namespace Halcyra
