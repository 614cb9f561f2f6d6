/*
 * Aims the object at its target's position in late update, after ordinary updates have moved
 * either one.
 */
#include "core/constraints/LookAtConstraint.h"

#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

void LookAtConstraint::OnLateUpdate() {
  if (target) GetTransform().LookAt(target->Position());
}

void LookAtConstraint::Describe(Vell::TypeBuilder<LookAtConstraint>& type) {
  type.Field("target", &LookAtConstraint::target);
}

}  // namespace Halcyra
