/*
 * Adds event listening and clip lookup to an animator from outside its class. `Dispatcher` finds
 * or creates the component that holds the animator's events, and `Describe` offers the functions
 * to scripts in two forms.
 */
#include "actors/animation/AnimatorExtensions.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrides.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// A first call adds the component to the animator's own object and later calls find that one, so
// listeners share one table. The added component is flagged to stay out of what is saved.
AnimatorEventDispatcher& AnimatorExtensions::Dispatcher(Animator& animator) {
  if (auto* found = animator.GetComponent<AnimatorEventDispatcher>()) return *found;
  auto& added = animator.GetGameObject().AddComponent<AnimatorEventDispatcher>();
  added.SetHideFlags(HideFlags::DontSave | HideFlags::DontUnload);
  return added;
}

Ref<AnimationClip> AnimatorExtensions::GetAnimationClip(Animator& animator, const std::string& name) {
  const Ref<AnimatorController>& controller = animator.Controller();
  if (!controller) return nullptr;
  // An override controller answers by its own lookup. For others the clips are walked in order:
  // empty slots are skipped, the first clip of that name wins, and null means no match.
  if (dynamic_cast<const AnimatorOverrides*>(controller.Get())) return controller->FindClip(name);
  for (const Ref<AnimationClip>& clip : controller->Clips()) {
    if (clip && clip->Name() == name) return clip;
  }
  return nullptr;
}

void AnimatorExtensions::Describe(TypeBuilder<AnimatorExtensions>& type) {
  using ListenOn = std::shared_ptr<SignalHandle> (*)(Animator&, const std::string&, const AnimatorEventHandler&);
  using WaitOn = std::shared_ptr<WaitAnimatorEvent> (*)(Animator&, const std::string&);
  using WaitWith = void (*)(Animator&, const std::string&, const AnimatorEventHandler&);
  // The typed pointers pick one overload each, as `&WaitEvent` alone would be ambiguous.
  const ListenOn listen = &AnimatorExtensions::ListenEvent;
  const WaitOn wait = &AnimatorExtensions::WaitEvent;
  const WaitWith waitWith = &AnimatorExtensions::WaitEvent;
  type.Static("ListenEvent", listen)
      .Static("WaitEvent", wait)
      .Static("WaitEvent", waitWith)
      .Static("GetAnimationClip", &AnimatorExtensions::GetAnimationClip);
  // The same functions again, now as methods of `Animator`: their first parameter, the animator,
  // becomes the object they are called on.
  TypeBuilder<Animator>()
      .Method("ListenEvent", listen)
      .Method("WaitEvent", wait)
      .Method("WaitEvent", waitWith)
      .Method("GetAnimationClip", &AnimatorExtensions::GetAnimationClip);
}

}  // namespace Halcyra
