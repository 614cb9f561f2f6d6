/*
 * Links tappable objects with the parts that carry their colliders. A part collects its colliders
 * on creation and enters its owner's list; from then on the owner's switch reaches the colliders
 * through the part. The part keeps its list position to remove itself later, which relies on
 * std::list positions staying valid while other parts come and go.
 */
#include "actors/picking/ClickableObject.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void ClickableObject::SetClickable(bool enabled) {
  clickable = enabled;
  for (const Ref<Clickable>& part : clickables) {
    if (part) part->SetClickable(enabled);
  }
}

ClickableObject::Entry ClickableObject::AddClickable(Clickable& part) {
  part.SetClickable(clickable);
  return clickables.insert(clickables.end(), Ref<Clickable>(&part));
}

void Clickable::SetClickable(bool enabled) {
  for (const Ref<Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(enabled);
  }
}

void Clickable::OnCreate() {
  // Collected before joining, because AddClickable at once applies the owner's switch to these
  // colliders.
  for (Collider* collider : GetComponents<Collider>()) colliders.emplace_back(collider);
  if (owner) node = owner->AddClickable(*this);
}

void Clickable::SetOwner(ClickableObject* value) {
  if (!IsCreated()) {
    owner = value;
    return;
  }
  // Leaves the old list while owner still names it, since the stored position is only valid there.
  OnDestroy();
  owner = value;
  if (owner) node = owner->AddClickable(*this);
}

void Clickable::OnDestroy() {
  if (owner && node) owner->RemoveClickable(*node);
  node.reset();
}

void ClickableObject::Describe(TypeBuilder<ClickableObject>& type) {
  type.Field("clickable", &ClickableObject::clickable)
      .Method("SetClickListener", &ClickableObject::SetClickListener)
      .Method("SetClickable", &ClickableObject::SetClickable)
      .Method("TriggerClick", &ClickableObject::TriggerClick);
}

void Clickable::Describe(TypeBuilder<Clickable>& type) {
  type.Field("owner", &Clickable::owner)
      .Property("Owner", &Clickable::Owner, &Clickable::SetOwner)
      .Method("SetClickable", &Clickable::SetClickable);
}

}  // namespace Halcyra
