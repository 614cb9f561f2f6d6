/*
 * Keeps trigger pairs in step on both sides and tells listeners what changed. A change queues the
 * collider with the TriggerTracker through Invalidate. Pair and Unpair edit both partner lists
 * before any listener runs; DeliverAnnouncement then compares partners with announced, because an
 * earlier listener may already have changed them.
 */
#include "engine/physics/ColliderBase.h"

#include <algorithm>

#include "engine/application/Application.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

bool Holds(const std::vector<Ref<ColliderBase>>& list, const ColliderBase& collider) {
  return std::ranges::any_of(list, [&](const AnyRef& entry) { return entry.Cell() == collider.Cell(); });
}

void Drop(std::vector<Ref<ColliderBase>>& list, const ColliderBase& collider) {
  std::erase_if(list, [&](const AnyRef& entry) { return entry.Cell() == collider.Cell(); });
}

TriggerTracker& Tracker() { return PhysicsWorld::Instance().Triggers(); }

}  // namespace

void ColliderBase::SetTrigger(bool value) {
  isTrigger = value;
  Invalidate();
}

void ColliderBase::OnEnable() {
  settled = hasMoved = false;
  Invalidate();
}

void ColliderBase::OnDisable() {
  // A listener may enable this collider again, but new pairs are made only in a physics step.
  while (!partners.empty()) Unpair(*partners.back());
}

void ColliderBase::OnTransformChanged() {
  // A move before the first physics step, such as placing a new object, leaves this false. A later
  // move makes it true until OnEnable clears it.
  hasMoved = settled;
  Invalidate();
}

void ColliderBase::Invalidate() {
  // The flag is set only for an enabled collider, so a disabled one does not block its own later
  // queueing.
  if (IsActiveAndEnabled() && !std::exchange(queued, true)) Tracker().Enqueue(*this);
}

bool ColliderBase::CanPairWith(const ColliderBase& other) const {
  if (&other == this || !(isTrigger || other.isTrigger)) return false;
  if (!Physics::LayersCollide(GetGameObject().Layer(), other.GetGameObject().Layer())) return false;
  // The last test lets an existing pair stand after the body that allowed it is gone.
  return hasMoved || other.hasMoved || HasBody() || other.HasBody() || Holds(partners, other);
}

void ColliderBase::Pair(ColliderBase& other) {
  if (!IsActiveAndEnabled() || !other.IsActiveAndEnabled() || Holds(partners, other)) return;
  partners.emplace_back(other);
  other.partners.emplace_back(this);
  DeliverAnnouncement(other);
  other.DeliverAnnouncement(*this);
}

void ColliderBase::Unpair(ColliderBase& other) {
  Drop(partners, other);
  Drop(other.partners, *this);
  DeliverAnnouncement(other);
  other.DeliverAnnouncement(*this);
}

// One side's listener may end the pair before the other side has heard of it. That side then hears nothing at all.
void ColliderBase::DeliverAnnouncement(ColliderBase& other) {
  const bool inside = Holds(partners, other);
  if (inside == Holds(announced, other)) return;
  // The list is brought up to date before Announce, so a listener that calls back into this pair
  // is not told the same thing twice.
  if (inside) {
    announced.emplace_back(other);
  } else {
    Drop(announced, other);
  }
  if (Application::IsPlaying()) Announce(other, inside);
}

void ColliderBase::Describe(TypeBuilder<ColliderBase>& type) {
  type.Unnamed()
      .Field("isTrigger", &ColliderBase::isTrigger)
      .Property("IsTrigger", &ColliderBase::IsTrigger, &ColliderBase::SetTrigger);
}

}  // namespace Vell
