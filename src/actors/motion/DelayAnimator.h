#pragma once

#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// Holds its object's animator off for a while after the start. The delay counts one fixed physics step per frame,
/// whatever the frame's length, so it is tuned in frames; it is never armed again.
class DelayAnimator final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<DelayAnimator>& type);

  float delayTime = 5;  ///< Seconds of fixed steps before the animator starts.

 private:
  void OnStart() override;
  void OnUpdate() override;

  float startTime = 0;            ///< Fixed steps counted so far, in seconds.
  bool needDelay = true;          ///< False once the animator has been let go; it is then left alone.
  Vell::Ref<Vell::Animator> ani;  ///< The object's animator, held off from the start; none does nothing.
};

}  // namespace Halcyra
