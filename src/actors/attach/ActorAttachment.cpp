/*
 * Seats an actor on a mount and keeps it there frame by frame. `AddMount` and `AddFightMount`
 * share `Seat`, which finds the two points to join, and then set the target of the hop. In the
 * late update `Hop` moves the actor if `JumpUp` asked for it; in a frame without a hop, `Ride`
 * places a seated actor instead. `RemoveMount` undoes the seating.
 */
#include "actors/attach/ActorAttachment.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/application/Time.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr int ridingSeat = 8;
constexpr int fightSeat = 5;

void ToParentOrigin(Transform& transform) {
  transform.SetLocalPosition(Vector3::Zero);
  transform.SetLocalRotation(Quaternion::Identity);
}

}  // namespace

int ActorAttachment::AnimationIDStatus() { return Animator::Hash("status"); }
int ActorAttachment::AnimationIDSpeed() { return Animator::Hash("speed"); }
int ActorAttachment::AnimationIDMount() { return Animator::Hash("mount"); }

void ActorAttachment::OnCreate() { animator = GetComponent<Animator>(); }

void ActorAttachment::OnStart() {
  // Overwrites the registered `offSet` only when attach point 8 exists; otherwise the content's
  // value or the default stands.
  if (const Transform* seat = AttachPointAt(ridingSeat)) offSet = GetTransform().Position() - seat->Position();
}

Transform* ActorAttachment::AttachPointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(attachPoints.size())) return nullptr;
  return attachPoints[static_cast<size_t>(index)].Get();
}

Transform& ActorAttachment::GetAttachPoint(int index) {
  if (index >= 0 && index < static_cast<int>(attachPoints.size())) {
    if (Transform* point = attachPoints[static_cast<size_t>(index)].Get()) return *point;
  }
  return GetTransform();
}

// `value` must not be empty, as it is used without a test. A missing "mount_point" falls back to
// the mount's root, and an empty attach point to the actor's own transform.
void ActorAttachment::Seat(const Ref<GameObject>& value, int seatIndex) {
  if (mount) RemoveMount();
  mount = value;
  Transform& mountRoot = value->GetTransform();
  mountAnimator = value->GetComponent<Animator>();
  Transform* point = TransformExtensions::FindByName(mountRoot, "mount_point");
  mountPoint = point ? point : &mountRoot;
  if (seatIndex < static_cast<int>(attachPoints.size())) mountAttach = attachPoints[static_cast<size_t>(seatIndex)];
  if (!mountAttach) mountAttach = &GetTransform();
  // When one mount replaces another, `RemoveMount` has just put the actor at its parent's origin,
  // so this records zero.
  lastPos = GetTransform().LocalPosition();
}

void ActorAttachment::AddMount(const Ref<GameObject>& value) {
  Seat(value, ridingSeat);
  targetPos = offSet + mountPoint->LocalPosition();
  isFightMount = false;
  // Set after `Seat`, whose dismount of an earlier mount may have cleared the flag.
  if (Animator* rider = animator.Get()) rider->SetBool(AnimationIDMount(), true);
}

void ActorAttachment::AddFightMount(const Ref<GameObject>& value) {
  Seat(value, fightSeat);
  // With the actor at height 0, its seat at 1 and the mount point at 3, the target is 0 - 1 + 3 =
  // 2, which brings the seat to 3.
  targetPos = GetTransform().LocalPosition() - mountAttach->LocalPosition() + mountPoint->LocalPosition();
  isFightMount = true;
  if (Animator* rider = animator.Get()) rider->SetBool(AnimationIDMount(), true);
}

void ActorAttachment::RemoveMount() {
  if (!mount) return;
  // Clearing the mount is enough to make `IsSeated` false; the two points keep their values.
  mount = nullptr;
  Transform& transform = GetTransform();
  // Taken before the move to the origin, since a hop in state 1 holds this height.
  lastPos = transform.LocalPosition();
  targetPos = Vector3::Zero;
  ToParentOrigin(transform);
  Animator* rider = animator.Get();
  // The actor has already been moved by now, so a missing or inactive animator does not keep it in
  // the seat.
  if (!rider || !rider->IsActiveAndEnabled()) return;
  const int layers = rider->LayerCount();
  if (layers < 2) return;
  rider->SetBool(AnimationIDMount(), false);
  if (enable) rider->SetTrigger("MountDown");
  // Only the layers that the rider's controller has.
  for (int layer = 2; layer < std::min(layers, 4); ++layer) rider->SetLayerWeight(layer, 0);
}

void ActorAttachment::JumpUp(int state) {
  jumpState = state;
  // A seated actor needs no reset here, because `Ride` places it in the next late update.
  if (state == 0 && !IsSeated()) ToParentOrigin(GetTransform());
}

void ActorAttachment::Hop(Transform& transform) const {
  const Vector3 from = transform.LocalPosition();
  const float deltaTime = Time::DeltaTime();
  switch (jumpState) {
    case 3:
      transform.SetLocalPosition(targetPos);
      break;
    case 2:
      // The share is of the way still left, so the hop slows as it nears the seat. A frame of 0.02
      // s covers 0.1 of it; one of 0.2 s or longer lands on the target.
      transform.SetLocalPosition(Vector3::Lerp(from, targetPos, Math::Clamp01(deltaTime * 5)));
      break;
    case 1: {
      Vector3 moved = Vector3::Lerp(from, targetPos, Math::Clamp01(deltaTime));
      moved.y = lastPos.y;
      transform.SetLocalPosition(moved);
      break;
    }
    default:
      break;
  }
}

void ActorAttachment::Ride(Transform& transform) {
  if (isFightMount) {
    // The actor's root itself goes to the mount point, with no seat offset and no animator values
    // copied.
    transform.SetPosition(mountPoint->Position());
    return;
  }
  // Shifts the root by the gap between seat and mount point. With the root at height 0, the seat
  // at 1 and the point at 3, the root goes to 2. Using current positions absorbs any movement of
  // the seat relative to the root.
  transform.SetPosition(transform.Position() - mountAttach->Position() + mountPoint->Position());
  Animator* rider = animator.Get();
  Animator* carrier = mountAnimator.Get();
  if (!rider || !carrier) return;
  carrier->SetInteger(AnimationIDStatus(), rider->GetInteger(AnimationIDStatus()));
  carrier->SetFloat(AnimationIDSpeed(), rider->GetFloat(AnimationIDSpeed()));
}

void ActorAttachment::OnLateUpdate() {
  Transform& transform = GetTransform();
  Hop(transform);
  if (!IsSeated() || jumpState >= 1) {
    // A request lasts one frame, so the scripts must call `JumpUp` again for each frame of the
    // hop. The first frame without a call goes on to `Ride`.
    jumpState = 0;
    return;
  }
  Ride(transform);
}

void ActorAttachment::Describe(TypeBuilder<ActorAttachment>& type) {
  using Self = ActorAttachment;
  type.Field("prof", &Self::prof)
      .Field("attachPoints", &Self::attachPoints)
      .Field("testWeapon", &Self::testWeapon)
      .Field("testWeapon2", &Self::testWeapon2)
      .Field("testMount", &Self::testMount)
      .Field("testWing", &Self::testWing)
      .Field("enable", &Self::enable)
      .Field("offSet", &Self::offSet)
      .StaticProperty("AnimationIDStatus", &Self::AnimationIDStatus)
      .StaticProperty("AnimationIDSpeed", &Self::AnimationIDSpeed)
      .StaticProperty("AnimationIDMount", &Self::AnimationIDMount)
      .Property("Prof", &Self::Prof)
      .Method("GetAttachPoint", &Self::GetAttachPoint)
      .Method("HasMount", &Self::HasMount)
      .Method("GetMount", &Self::GetMount)
      .Method("AddMount", &Self::AddMount)
      .Method("AddFightMount", &Self::AddFightMount)
      .Method("RemoveMount", &Self::RemoveMount)
      .Method("JumpUp", &Self::JumpUp)
      .Method("SetMountUpTriggerEnable", &Self::SetMountUpTriggerEnable);
}

}  // namespace Halcyra
