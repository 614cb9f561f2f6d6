#pragma once

#include <memory>
#include <string>

#include "actors/animation/AnimatorEventDispatcher.h"

namespace Vell {
class AnimationClip;
class Animator;
}  // namespace Vell

namespace Halcyra {

/// What the scripts call on any animator. The event calls find the object's `AnimatorEventDispatcher`, adding one
/// that is never saved when there is none.
class AnimatorExtensions {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorExtensions>& type);

  static AnimatorEventDispatcher& Dispatcher(Vell::Animator& animator);

  /// Calls `handler` with the event's parameter and state each time the animator raises the event of that name, until
  /// the returned handle is disposed. Throws when the handler is missing.
  static std::shared_ptr<SignalHandle> ListenEvent(Vell::Animator& animator, const std::string& eventName,
                                                   const AnimatorEventHandler& handler) {
    return Dispatcher(animator).ListenEvent(eventName, handler);
  }
  /// A waiting object, for a coroutine to yield on, that finishes at the animator's next event of that name.
  static std::shared_ptr<WaitAnimatorEvent> WaitEvent(Vell::Animator& animator, const std::string& eventName) {
    return Dispatcher(animator).WaitEvent(eventName);
  }
  /// Calls `complete` once, at the animator's next event of that name, and then stops listening.
  static void WaitEvent(Vell::Animator& animator, const std::string& eventName, const AnimatorEventHandler& complete) {
    Dispatcher(animator).WaitEvent(eventName, complete);
  }

  /// The clip of that name; through an override set, the one that plays in place of the graph's clip of that name.
  /// None without a controller or such a clip.
  static Vell::Ref<Vell::AnimationClip> GetAnimationClip(Vell::Animator& animator, const std::string& name);
};

}  // namespace Halcyra
