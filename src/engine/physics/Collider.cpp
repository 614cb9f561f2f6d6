/*
 * Connects 3D colliders to the shared ColliderTree and measures how they overlap. A change only
 * marks the collider stale; GetBounds and PenetrationInto refresh the tree before they read a
 * placed shape. FindOverlaps narrows the candidates by box, then by PenetrationInto, which
 * compares convex pieces with Bullet. Announce passes the start or end of an overlap to the
 * listeners on this object.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

ColliderTree& Tree() { return PhysicsWorld::Instance().Colliders(); }

std::optional<Collider::Penetration> Penetrate(const btConvexShape& shape, const btTransform& pose,
                                               const btConvexShape& obstacle, const btTransform& obstaclePose) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depthSolver;
  btGjkPairDetector detector(&shape, &obstacle, &simplex, &depthSolver);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = obstaclePose;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  // Bullet gives overlap as a negative distance, so -0.2 becomes a depth of 0.2; shapes that just
  // touch give nothing. The normal points from the obstacle towards the shape, the way to push the
  // shape out.
  if (!closest.m_hasResult || !(closest.m_distance < 0)) return std::nullopt;
  return Collider::Penetration{FromBullet(closest.m_normalOnBInWorld), -closest.m_distance};
}

}  // namespace

Rigidbody* Collider::AttachedBody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::GetBounds() const {
  Tree().Refresh();
  return leaf ? bounds : Bounds(GetTransform().Position(), Vector3::Zero);
}

std::optional<Collider::Penetration> Collider::PenetrationInto(const Collider& other, Vector3 offset) const {
  Tree().Refresh();
  std::optional<Penetration> deepest;
  // Checked after Refresh, which may change what is in the tree.
  if (!leaf || !other.leaf) return deepest;
  // The pieces are visited where they stand, before the offset, so the region moves the opposite
  // way: for an offset of 1 along x, an obstacle at x = 5 is looked for at x = 4. Each pose is a
  // copy, so it can be shifted.
  ForEachPiece({other.bounds.center - offset, other.bounds.Size()}, [&](const btConvexShape& shape, btTransform pose) {
    pose.getOrigin() += ToBullet(offset);
    btVector3 min;
    btVector3 max;
    shape.getAabb(pose, min, max);
    other.ForEachPiece(Bounds::MinMax(FromBullet(min), FromBullet(max)),
                       [&](const btConvexShape& obstacle, const btTransform& obstaclePose) {
                         const std::optional<Penetration> found = Penetrate(shape, pose, obstacle, obstaclePose);
                         // Normal and depth come from the one deepest pair of pieces; they are not
                         // summed over pairs.
                         if (found && (!deepest || found->depth > deepest->depth)) deepest = found;
                       });
  });
  return deepest;
}

void Collider::Invalidate() {
  ColliderBase::Invalidate();
  // A collider that is off is not queued for placing.
  if (IsActiveAndEnabled()) Tree().MarkStale(*this);
}

void Collider::OnDisable() {
  // Leaves the tree before the base class reacts, so that searches from there on no longer find
  // it.
  Tree().Remove(*this);
  ColliderBase::OnDisable();
}

void Collider::FindOverlaps(std::vector<Ref<ColliderBase>>& found) {
  Tree().ForEachIn(GetBounds(), [&](Collider& other) {
    if (CanPairWith(other) && PenetrationInto(other)) {
      // The parts of one body do not set each other off.
      const Rigidbody* body = AttachedBody();
      // Without a body of its own a collider passes this test, even when the other has none
      // either.
      if (!body || body != other.AttachedBody()) found.emplace_back(other);
    }
  });
}

void Collider::Announce(ColliderBase& other, bool entered) {
  const auto callback = entered ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerExit;
  // The cast holds because FindOverlaps reports nothing but Colliders.
  GetGameObject().ForEachComponent<TriggerListener>(
      [&](TriggerListener& listener) { (listener.*callback)(static_cast<Collider&>(other)); });
}

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("material", &Collider::material)
      .Property("Material", &Collider::GetMaterial, &Collider::SetMaterial)
      .Property("AttachedBody", &Collider::AttachedBody)
      .Property("Bounds", &Collider::GetBounds);
}

}  // namespace Vell
