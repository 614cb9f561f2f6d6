#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Keeps its object on a target's transform, after all per-frame updates: at the target's position plus `offset` in
/// the target's axes, and, unless `notChangeRotation`, turned as the target and then by `rotation` (degrees).
class AttachTransform final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AttachTransform>& type);

  /// Moves the object onto its target now; without a target it does nothing.
  void Follow();

  Vell::Ref<Vell::Transform> target;  ///< The transform to stay on; none leaves the object where it is.
  Vell::Vector3 offset;               ///< Where to stay, in the target's axes and units.
  Vell::Vector3 rotation;             ///< Euler angles in degrees added after the target's own turn.
  bool notChangeRotation = false;     ///< Follows the target's position only, leaving the object's rotation alone.

 private:
  void OnLateUpdate() override { Follow(); }
};

}  // namespace Halcyra
