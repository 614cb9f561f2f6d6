#pragma once

#include "engine/physics/Collider.h"

namespace Vell {

/// A box, given in its object's space.
class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value);
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value);

 private:
  std::optional<Bounds> Place() override;
  std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const override;
  void ForEachPiece(const Bounds& region, PieceVisitor visit) const override;

  Vector3 center;               ///< The middle of the box, in its object's space.
  Vector3 size = Vector3::One;  ///< The box's length along each of its object's axes, before the object's scale.

  Vector3 worldCenter;
  Vector3 worldExtents;
  Quaternion worldRotation;
};

}  // namespace Vell
