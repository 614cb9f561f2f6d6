/*
 * Places an attached item relative to a target transform, and sets another object's rotation from
 * a fixed angle and its parent's rotation. The item's offset comes from its own local pose at
 * creation or from a configured profession entry. Both end in the same two fields, which the late
 * update combines with the target's world pose. The offset has to be captured before the first
 * such update, because that update overwrites the item's transform.
 */
#include "actors/attach/AttachObject.h"

#include <algorithm>

#include "actors/motion/TrailRendererController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "scene/ordering/EffectOrderGroup.h"

namespace Halcyra {

using namespace Vell;

// The pose the item has at creation becomes its offset, so an item that never gets a profession
// entry keeps its initial placement. A trail controller already on the object is kept rather than
// doubled.
void AttachObject::OnCreate() {
  const Transform& transform = GetTransform();
  localPosition = transform.LocalPosition();
  localRotation = transform.LocalRotation();
  if (GetComponentInChildren<TrailRenderer>(true) && !GetComponent<TrailRendererController>()) {
    GetGameObject().AddComponent<TrailRendererController>();
  }
  EffectOrderGroup::RefreshRenderOrder(&GetGameObject());
}

void AttachObject::SetTransform(int prof) {
  const auto entry = std::ranges::find(physiqueConfig, prof, &PhysiqueConfig::Prof);
  if (entry == physiqueConfig.end()) return;
  Transform& transform = GetTransform();
  transform.SetLocalPose(entry->Position, Quaternion::Euler(entry->Rotation), entry->Scale);
  // The offset is read back from the transform, so OnLateUpdate works from the pose just applied.
  // Scale needs no field, because OnLateUpdate leaves it alone.
  localPosition = transform.LocalPosition();
  localRotation = transform.LocalRotation();
}

void AttachObject::OnLateUpdate() {
  const Transform* target = attached.Get();
  if (!target) return;
  const Quaternion rotation = target->Rotation();
  // The offset is scaled before it is rotated, since the target's scale lies along the target's
  // own axes. With the target at (10, 0, 0), scale 2 and turned 180 degrees about y, an offset of
  // (1, 1, 0) becomes (2, 2, 0), then (-2, 2, 0), and the item lands at (8, 2, 0).
  GetTransform().SetPositionAndRotation(
      target->Position() + rotation * Vector3::Scale(localPosition, target->LossyScale()), rotation * localRotation);
}

// Sets a world rotation, so tilt about x and z is cleared on each update as well.
void LockRotation::OnUpdate() {
  const Transform* parent = parentTransform.Get();
  if (!parent) return;
  // The quaternion's y, not the yaw: content is tuned to this.
  GetTransform().SetRotation(Quaternion::Euler(0, offY - parent->Rotation().y, 0));
}

void AttachObject::PhysiqueConfig::Describe(TypeBuilder<PhysiqueConfig>& type) {
  type.PublicField("Prof", &PhysiqueConfig::Prof)
      .PublicField("Position", &PhysiqueConfig::Position)
      .PublicField("Rotation", &PhysiqueConfig::Rotation)
      .PublicField("Scale", &PhysiqueConfig::Scale);
}

void AttachObject::Describe(TypeBuilder<AttachObject>& type) {
  type.Field("physiqueConfig", &AttachObject::physiqueConfig)
      .Field("attached", &AttachObject::attached)
      .Field("localPosition", &AttachObject::localPosition)
      .Field("localRotation", &AttachObject::localRotation)
      .Method("SetAttached", &AttachObject::SetAttached)
      .Method("CleanAttached", &AttachObject::CleanAttached)
      .Method("SetTransform", &AttachObject::SetTransform);
}

void LockRotation::Describe(TypeBuilder<LockRotation>& type) {
  type.Field("parentTransform", &LockRotation::parentTransform)
      .Field("offY", &LockRotation::offY)
      .Method("SetParentTransform", &LockRotation::SetParentTransform)
      .Method("SetOffY", &LockRotation::SetOffY);
}

void ActorAttachEffect::Describe(TypeBuilder<ActorAttachEffect>& type) {
  using Self = ActorAttachEffect;
  // SetPosition is registered as a property despite its name: a script assigns to it, and the
  // value lands in the position field.
  type.Field("effectAsset", &Self::effectAsset)
      .Field("attachTransform", &Self::attachTransform)
      .Field("scale", &Self::scale)
      .PublicField("playOnAwake", &Self::playOnAwake)
      .Field("hasEffect", &Self::hasEffect)
      .Field("effect", &Self::effect)
      .Field("position", &Self::position)
      .Property("EffectAsset", &Self::EffectAsset, &Self::SetEffectAsset)
      // Set by the scripts; reading them back is harmless.
      .Property("AttachTransform", &Self::attachTransform)
      .Property("Scale", &Self::scale)
      .Property("SetPosition", &Self::position)
      .Method("PlayEffect", &Self::PlayEffect)
      .Method("StopEffect", &Self::StopEffect);
}

}  // namespace Halcyra
