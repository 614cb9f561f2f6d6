#pragma once

#include <string>

#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// An authoring aid: holds its object's animator at one moment of a state, so that an effect can be placed against
/// that pose. It does nothing in the running game; an editor calls `OnDrawGizmos` when it draws.
class AnimEffectDebuger final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimEffectDebuger>& type);

  /// Poses the animator at `AnimTime` of state `AnimName` on layer 0, without advancing time.
  void OnDrawGizmos();

  std::string AnimName = "stand";  ///< The state to pose, on layer 0.
  float AnimTime = 0;              ///< Normalized time in the state.

 private:
  Vell::Ref<Vell::Animator> m_animator;  ///< The animator posed; none takes the object's own at the first draw.
};

}  // namespace Halcyra
