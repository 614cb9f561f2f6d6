#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Keeps its object at an offset from a target, after each frame's updates.
class FollowConstraint final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<FollowConstraint>& type);

  Vell::Ref<Vell::Transform> target;  ///< The transform followed; none leaves the object where it is.
  Vell::Vector3 offset;               ///< Along the target's axes.
  Vell::Vector3 rotation;             ///< Euler angles in degrees, relative to the target.

 private:
  void OnLateUpdate() override;
};

}  // namespace Halcyra
