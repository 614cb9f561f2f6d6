#pragma once

#include "engine/reflect/Type.h"

namespace Vell {

class Animator;

/// A state as one layer plays it.
struct AnimatorStateInfo {
  static void Describe(TypeBuilder<AnimatorStateInfo>& type);

  /// Whether the state has this name, alone or after its layer's and a dot.
  bool IsName(std::string_view name) const;
  /// Whether the state's tag is this one; the empty tag matches a state without one.
  bool IsTag(std::string_view tag) const;

  int fullPathHash = 0;       ///< `Animator.Hash` of the layer's name, a dot and the state's name.
  int shortNameHash = 0;      ///< `Animator.Hash` of the state's name alone.
  int tagHash = 0;            ///< `Animator.Hash` of the state's tag; 0 without one.
  float normalizedTime = 0;   ///< In lengths since the state began. It keeps growing, looping or not.
  float length = 0;           ///< The seconds of one loop at the state's own speed.
  float speed = 1;            ///< The state's own speed; below 0 it plays backwards.
  float speedMultiplier = 1;  ///< The value of the state's speed parameter.
  bool loop = false;          ///< Whether the state's clip starts again at its end; else it holds its last pose.
};

/// Code that a graph places on a state. Each animator has its own copies, made from their stored fields.
/// The callbacks come after the frame's pose is written, and may do anything to the animator. An exception is logged.
class StateBehaviour {
 public:
  static void Describe(TypeBuilder<StateBehaviour>& type);

  virtual ~StateBehaviour() = default;

  /// The state begins, or begins to fade in.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  /// Each time the animator advances the state, fading or not.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  /// The state has faded out or was cut off. It does not come when the animator restarts or changes its controller.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace Vell
