/*
 * Reduces a capsule to a segment and a radius, which it hands to PlaceSegment.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void CapsuleCollider::SetHeight(float value) {
  height = value;
  Invalidate();
}

void CapsuleCollider::SetAxis(CapsuleAxis value) {
  axis = value;
  Invalidate();
}

std::optional<Bounds> CapsuleCollider::Place() {
  // The enumerators' order, X, Y, Z, doubles as the index into a vector.
  const int along = static_cast<int>(axis);
  const Vector3 scale = Vector3::Abs(GetTransform().LossyScale());
  // The larger crosswise scale keeps the capsule round. With height 2, radius 0.5, axis Y and
  // scale (1, 3, 2), the radius becomes 1 and half the segment 2 * 3 / 2 - 1 = 2.
  const float scaledRadius = std::abs(Radius()) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vector3 direction;
  direction[along] = 1;
  return PlaceSegment(GetTransform().TransformDirection(direction),
                      std::max(height * scale[along] / 2 - scaledRadius, 0.0F), scaledRadius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Field("height", &CapsuleCollider::height)
      .Field("axis", &CapsuleCollider::axis)
      .Property("Height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property("Axis", &CapsuleCollider::Axis, &CapsuleCollider::SetAxis);
}

}  // namespace Vell
