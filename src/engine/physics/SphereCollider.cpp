/*
 * Places a sphere as a segment of no length; radius 0.5 under scale (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace Vell {

std::optional<Bounds> SphereCollider::Place() {
  const Vector3 scale = Vector3::Abs(GetTransform().LossyScale());
  return PlaceSegment(Vector3::Up, 0, std::abs(Radius()) * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Vell
