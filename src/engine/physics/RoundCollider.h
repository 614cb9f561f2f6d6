#pragma once

#include "engine/physics/Collider.h"

namespace Vell {

/// All the points within a radius of a line segment: what spheres and capsules share.
class RoundCollider : public Collider {
 public:
  static void Describe(TypeBuilder<RoundCollider>& type);

  /// In its object's space.
  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value);
  /// How far the surface lies from the centre, or from the capsule's line, before its object's scale.
  float Radius() const { return radius; }
  void SetRadius(float value);

 protected:
  /// Sets the shape in the world: a segment along a unit axis through the centre, and the radius around it.
  Bounds PlaceSegment(Vector3 axis, float halfLength, float scaledRadius);

 private:
  std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const override;
  void ForEachPiece(const Bounds& region, PieceVisitor visit) const override;
  /// From the nearest point of the segment to a point, both taken from the centre.
  Vector3 FromSegment(Vector3 point) const;

  Vector3 center;
  float radius = 0.5F;

  Vector3 worldCenter;
  Vector3 worldAxis;
  float worldHalfLength = 0;
  float worldRadius = 0;
};

}  // namespace Vell
