#pragma once

#include <vector>

#include "engine/animation/GraphData.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// Freezes an actor's animator while the actor is culled. When the actor shows again the animator gets back its
/// enabled state, every layer restarts the state it first showed, and the parameters their defaults. What it restores
/// is recorded once, when it is created or when the animator is first found.
class AnimatorCull final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorCull>& type);

  /// Finds the animator on the object or below it, once, and records it; null when there is none.
  Vell::Animator* TryInitAnimator();
  /// The caller passes changes only.
  void SetIsCulled(bool isCulled);
  /// Puts the recorded states and the default parameters back.
  void ResumeAnimatorData();

 private:
  void OnCreate() override { TryInitAnimator(); }

  bool hadGetAnimator = false;
  Vell::Ref<Vell::Animator> animator;
  std::vector<int> defaultStateNames;  ///< For each layer, the short name hash of its state.
  bool oldAnimatorEnabled = true;
  std::vector<Vell::AnimatorParameter> defaultParamters;
};

}  // namespace Halcyra
