#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Turns its object to face a target, after each frame's updates.
class LookAtConstraint final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LookAtConstraint>& type);

  Vell::Ref<Vell::Transform> target;  ///< The transform faced; none leaves the rotation alone.

 private:
  void OnLateUpdate() override;
};

}  // namespace Halcyra
