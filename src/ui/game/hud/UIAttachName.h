#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Keeps a name plate at its target's position, in the space of the plate's parent, after every frame's updates. It
/// shrinks to nothing while the target is inactive, and otherwise copies the local scale of `parent` when one is set.
class UIAttachName final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UIAttachName>& type);

  Vell::Ref<Vell::Transform> target;  ///< The node followed.
  Vell::Ref<Vell::Transform> parent;  ///< The node whose local scale the plate takes.

 private:
  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }
  void Follow();
};

}  // namespace Halcyra
