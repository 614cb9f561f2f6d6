/*
 * Switches an animator off while its actor is culled and restarts it from a recorded starting
 * point when the actor returns. TryInitAnimator finds the animator and records its states and
 * parameters, and the other two methods call it first. Recording needs a controller, so while the
 * animator has none, each call tries again. On return, SetIsCulled restores through
 * ResumeAnimatorData before it hands back the enabled state.
 */
#include "scene/culling/AnimatorCull.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

Animator* AnimatorCull::TryInitAnimator() {
  // The flag is set even when the search finds nothing, so the hierarchy is searched once at most.
  if (!animator && !hadGetAnimator) {
    hadGetAnimator = true;
    animator = GetGameObject().GetComponentInChildren<Animator>(true);
    if (animator) oldAnimatorEnabled = animator->Enabled();
  }
  if (!animator || !animator->Controller()) return animator.Get();

  if (defaultStateNames.empty()) {
    const int layers = animator->LayerCount();
    for (int layer = 0; layer < layers; ++layer)
      defaultStateNames.push_back(animator->CurrentState(layer).shortNameHash);
  }
  if (defaultParamters.empty()) {
    const std::span<const AnimatorParameter> parameters = animator->Parameters();
    defaultParamters.assign(parameters.begin(), parameters.end());
  }
  return animator.Get();
}

void AnimatorCull::SetIsCulled(bool isCulled) {
  TryInitAnimator();
  if (!isCulled) ResumeAnimatorData();
  if (!animator) return;
  if (isCulled) {
    // Read before the switch-off. A second call with true in a row would read false here, and the
    // animator would then stay off on return.
    oldAnimatorEnabled = animator->Enabled();
    animator->SetEnabled(false);
  } else {
    animator->SetEnabled(oldAnimatorEnabled);
  }
}

void AnimatorCull::ResumeAnimatorData() {
  Animator* found = TryInitAnimator();
  if (!found || !found->Controller()) return;
  // The states are skipped when the layer count differs from the recorded one, such as 3 layers
  // against 2 recorded; the parameters below are still set.
  if (!defaultStateNames.empty() && found->LayerCount() == std::ssize(defaultStateNames)) {
    for (int layer = 0; layer < std::ssize(defaultStateNames); ++layer) {
      found->Play(NameHash(defaultStateNames[layer]), layer, 0);
    }
  }
  for (const AnimatorParameter& parameter : defaultParamters) {
    switch (parameter.kind) {
      case ParameterKind::Int:
        found->SetInteger(parameter.name, parameter.defaultInt);
        break;
      case ParameterKind::Float:
        found->SetFloat(parameter.name, parameter.defaultFloat);
        break;
      case ParameterKind::Bool:
        found->SetBool(parameter.name, parameter.defaultBool);
        break;
      case ParameterKind::Trigger:
        break;
    }
  }
}

void AnimatorCull::Describe(TypeBuilder<AnimatorCull>& type) {
  type.Unnamed()
      .Method("TryInitAnimator", &AnimatorCull::TryInitAnimator)
      .Method("SetIsCulled", &AnimatorCull::SetIsCulled)
      .Method("ResumeAnimatorData", &AnimatorCull::ResumeAnimatorData);
}

}  // namespace Halcyra
