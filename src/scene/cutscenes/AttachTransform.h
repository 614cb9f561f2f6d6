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

  Vell::Ref<Vell::Transform> target;
  Vell::Vector3 offset;
  Vell::Vector3 rotation;
  bool notChangeRotation = false;

 private:
  void OnLateUpdate() override { Follow(); }
};

}  // namespace Halcyra
