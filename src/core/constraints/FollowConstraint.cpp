/*
 * Places the object relative to its target in late update, and exposes the three settings as
 * fields.
 */
#include "core/constraints/FollowConstraint.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void FollowConstraint::OnLateUpdate() {
  if (!target) return;
  // The offset turns with the target: with the target turned 180 degrees about y, offset (0, 0, 1)
  // lands at (0, 0, -1) from it.
  GetTransform().SetPositionAndRotation(target->Position() + target->Rotation() * offset,
                                        target->Rotation() * Quaternion::Euler(rotation));
}

void FollowConstraint::Describe(TypeBuilder<FollowConstraint>& type) {
  type.Field("target", &FollowConstraint::target)
      .Field("offset", &FollowConstraint::offset)
      .Field("rotation", &FollowConstraint::rotation);
}

}  // namespace Halcyra
