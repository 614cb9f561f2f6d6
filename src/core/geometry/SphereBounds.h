/*
 * Holds a centre and a radius and tests the sphere against another sphere or a box, comparing
 * squared distances so that no square root is needed.
 */
#pragma once

#include "engine/base/Bounds.h"

namespace Halcyra {

/// A bounding sphere. Touching counts as intersecting.
class SphereBounds {
 public:
  SphereBounds() = default;
  SphereBounds(Vell::Vector3 center, float radius) : center(center), radius(radius) {}

  Vell::Vector3 Center() const { return center; }
  void SetCenter(Vell::Vector3 value) { center = value; }
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

  bool Intersects(const SphereBounds& other) const {
    const float reach = radius + other.radius;
    // Radii 1 and 2 with centres 3 apart give 9 <= 9, which intersects.
    return (center - other.center).SqrMagnitude() <= reach * reach;
  }

  bool Intersects(const Vell::Bounds& box) const { return box.SqrDistance(center) <= radius * radius; }

 private:
  Vell::Vector3 center;
  float radius = 0;
};

}  // namespace Halcyra
