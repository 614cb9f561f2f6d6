/*
 * Queues changed colliders and compares each one's present overlaps with its recorded partners,
 * ending stale pairs before it makes new ones.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/ColliderBase.h"

namespace Vell {

void TriggerTracker::Enqueue(ColliderBase& collider) { changed.emplace_back(collider); }

void TriggerTracker::Update() {
  // Colliders enqueued during the loop land in the other list and wait for the next Update.
  reviewing.swap(changed);
  for (const Ref<ColliderBase>& collider : reviewing) {
    if (!collider) continue;
    collider->queued = false;
    if (collider->IsActiveAndEnabled()) Review(*collider);
  }
  reviewing.clear();
}

void TriggerTracker::Review(ColliderBase& collider) {
  collider.FindOverlaps(overlapping);
  collider.settled = true;
  // A copy, so that the loop holds even if Unpair alters the partners.
  former = collider.partners;
  for (const Ref<ColliderBase>& other : former) {
    if (other && std::ranges::find(overlapping, other) == overlapping.end()) collider.Unpair(*other);
  }
  for (const Ref<ColliderBase>& other : overlapping) {
    if (other) collider.Pair(*other);
  }
  former.clear();
  overlapping.clear();
}

}  // namespace Vell
