/*
 * Keeps a segment with a radius in world space and answers rays and contact queries from it.
 * PlaceSegment stores the world centre, axis, half length and radius, and the other queries read
 * those, so it has to run before them. The setters leave the world values alone and just call
 * Invalidate.
 */
#include "engine/physics/RoundCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

/// The least t >= 0 at which `origin + t * direction` comes within the radius of zero; infinity when there is none.
float TimeToReach(Vector3 origin, Vector3 direction, float radius) {
  // Takes the time of closest approach and steps back by half the chord. From (-3, 0, 0) along (1,
  // 0, 0) with radius 1, `nearest` is 3, `chordSquared` is 1 and the result is 2.
  const float speedSquared = direction.SqrMagnitude();
  // A ray along the capsule's axis has no motion across it. It gets infinity instead of a division
  // by zero, and the end spheres decide.
  if (speedSquared < 1e-12F) return Math::Infinity;
  const float nearest = -Vector3::Dot(origin, direction) / speedSquared;
  const float chordSquared = radius * radius - (origin + direction * nearest).SqrMagnitude();
  if (chordSquared < 0) return Math::Infinity;
  const float time = nearest - std::sqrt(chordSquared / speedSquared);
  return time >= 0 ? time : Math::Infinity;
}

}  // namespace

void RoundCollider::SetCenter(Vector3 value) {
  center = value;
  Invalidate();
}

void RoundCollider::SetRadius(float value) {
  radius = value;
  Invalidate();
}

Bounds RoundCollider::PlaceSegment(Vector3 axis, float halfLength, float scaledRadius) {
  worldCenter = GetTransform().TransformPoint(center);
  worldAxis = axis;
  worldHalfLength = halfLength;
  worldRadius = scaledRadius;
  // The bounds take a full size, hence the doubling: an upright axis with half length 1 and radius
  // 0.5 gives (1, 3, 1).
  return {worldCenter, (Vector3::Abs(axis * halfLength) + Vector3::One * scaledRadius) * 2};
}

Vector3 RoundCollider::FromSegment(Vector3 point) const {
  return point - worldAxis * Math::Clamp(Vector3::Dot(point, worldAxis), -worldHalfLength, worldHalfLength);
}

std::optional<Collider::Entry> RoundCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Vector3 origin = ray.origin - worldCenter;
  // A ray that starts inside the shape does not enter it.
  if (FromSegment(origin).Magnitude() < worldRadius) return std::nullopt;

  const auto across = [&](Vector3 vector) { return vector - worldAxis * Vector3::Dot(vector, worldAxis); };
  float distance = TimeToReach(across(origin), across(ray.direction), worldRadius);
  // An infinite distance makes this product infinite or NaN, so the comparison fails and the ends
  // are tried.
  const bool meetsSide = std::abs(Vector3::Dot(origin + ray.direction * distance, worldAxis)) <= worldHalfLength;
  if (!meetsSide) {
    const Vector3 end = worldAxis * worldHalfLength;
    distance = std::min(TimeToReach(origin - end, ray.direction, worldRadius),
                        TimeToReach(origin + end, ray.direction, worldRadius));
  }
  if (distance > maxDistance) return std::nullopt;
  return Entry{distance, FromSegment(origin + ray.direction * distance).Normalized()};
}

void RoundCollider::ForEachPiece(const Bounds& /*region*/, PieceVisitor visit) const {
  // Bullet's capsule stands along Y, so the pose turns Up onto the axis. Its height is the length
  // between the cap centres, without the caps.
  const btTransform pose(shortestArcQuat(ToBullet(Vector3::Up), ToBullet(worldAxis)), ToBullet(worldCenter));
  visit(btCapsuleShape(worldRadius, worldHalfLength * 2), pose);
}

void RoundCollider::Describe(TypeBuilder<RoundCollider>& type) {
  type.Unnamed()
      .Field("center", &RoundCollider::center)
      .Field("radius", &RoundCollider::radius)
      .Property("Center", &RoundCollider::Center, &RoundCollider::SetCenter)
      .Property("Radius", &RoundCollider::Radius, &RoundCollider::SetRadius);
}

}  // namespace Vell
