/*
 * Places a box in the world and answers rays and overlap tests from the result. Place stores the
 * centre, rotation and half lengths, and Intersect and ForEachPiece work from those alone, so a
 * setter has to call Invalidate for its change to show.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void BoxCollider::SetCenter(Vector3 value) {
  center = value;
  Invalidate();
}

void BoxCollider::SetSize(Vector3 value) {
  size = value;
  Invalidate();
}

std::optional<Bounds> BoxCollider::Place() {
  const Transform& transform = GetTransform();
  worldCenter = transform.TransformPoint(center);
  worldRotation = transform.Rotation();
  // Half lengths, made positive because a mirrored object has a negative scale: size 1 at scale -2
  // gives 1.
  worldExtents = Vector3::Abs(Vector3::Scale(size, transform.LossyScale())) / 2;
  return Bounds({}, worldExtents * 2).Transformed(Matrix4x4::TRS(worldCenter, worldRotation, Vector3::One));
}

// Turns the ray into the box's space and cuts it with the two faces on each axis; it is inside
// between the latest entry and the earliest exit. From x = -3 towards +x, with a half length of 1,
// it enters at 2 and leaves at 4.
std::optional<Collider::Entry> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Quaternion toLocal = worldRotation.Inverse();
  const Vector3 origin = toLocal * (ray.origin - worldCenter);
  const Vector3 direction = toLocal * ray.direction;
  Entry entry{-Math::Infinity};
  float exit = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them: it misses or is unlimited on this axis,
    // and the division below is avoided.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > worldExtents[axis]) return std::nullopt;
      continue;
    }
    const float side = -Math::Sign(direction[axis]);
    const float toFront = (side * worldExtents[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (-side * worldExtents[axis] - origin[axis]) / direction[axis]);
    if (toFront > entry.distance) {
      entry = {toFront};
      entry.normal[axis] = side;
    }
  }
  // A negative distance means that the ray starts inside or the box lies behind it.
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return Entry{entry.distance, worldRotation * entry.normal};
}

void BoxCollider::ForEachPiece(const Bounds& /*region*/, PieceVisitor visit) const {
  // The shape is a temporary, so a visitor must not keep it past the call.
  visit(btBoxShape(ToBullet(worldExtents)), ToBullet(worldCenter, worldRotation));
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size)
      .Property("Center", &BoxCollider::Center, &BoxCollider::SetCenter)
      .Property("Size", &BoxCollider::Size, &BoxCollider::SetSize);
}

}  // namespace Vell
