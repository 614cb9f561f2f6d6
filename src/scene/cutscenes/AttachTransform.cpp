/*
 * Places its object from the target's current position and rotation each time Follow runs, keeping
 * nothing between calls.
 */
#include "scene/cutscenes/AttachTransform.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void AttachTransform::Follow() {
  if (!target) return;
  Transform& own = GetTransform();
  const Quaternion turn = target->Rotation();
  if (!notChangeRotation) own.SetRotation(turn * Quaternion::Euler(rotation.x, rotation.y, rotation.z));
  // The offset turns with the target but is not scaled by it: (0, 0, 1) on a target turned 90
  // degrees about y lands 1 unit along x.
  own.SetPosition(target->Position() + turn * offset);
}

void AttachTransform::Describe(TypeBuilder<AttachTransform>& type) {
  type.PublicField("target", &AttachTransform::target)
      .PublicField("offset", &AttachTransform::offset)
      .PublicField("rotation", &AttachTransform::rotation)
      .Field("notChangeRotation", &AttachTransform::notChangeRotation)
      .Property("NotChangeRotation", &AttachTransform::notChangeRotation);
}

}  // namespace Halcyra
