/*
 * Pushes a list of typed values into an animator, on request or once at start. At start the values
 * go out at once if the animator is initialized; otherwise a task polls it frame by frame and then
 * makes the same call. Nothing is remembered between calls, so calling again applies the whole
 * list again.
 */
#include "actors/animation/AnimatorParameterGroup.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

Animator* AnimatorParameterGroup::GetAnimator() const { return animator.Get(); }

void AnimatorParameterGroup::SetParameters() {
  if (!animator) return;
  for (const Parameter& parameter : parameters) {
    switch (parameter.ParameterType) {
      case ParameterKind::Float:
        animator->SetFloat(parameter.ID, parameter.FloatValue);
        break;
      case ParameterKind::Int:
        animator->SetInteger(parameter.ID, parameter.IntegerValue);
        break;
      case ParameterKind::Bool:
        animator->SetBool(parameter.ID, parameter.BooleanValue);
        break;
      case ParameterKind::Trigger:
        // The flag picks the call here instead of being passed on: true sets the trigger, false
        // clears one that is still pending.
        parameter.BooleanValue ? animator->SetTrigger(parameter.ID) : animator->ResetTrigger(parameter.ID);
        break;
      default:
        break;
    }
  }
}

void AnimatorParameterGroup::OnStart() {
  if (!activeOnInitialize || !animator) return;
  if (animator->IsInitialized()) return SetParameters();
  StartTask(SetParametersOnceReady());
}

Task AnimatorParameterGroup::SetParametersOnceReady() {
  // The task dies with this component, so `this` holds throughout.
  while (true) {
    // The wait comes before the checks because `OnStart` has just found the animator not ready.
    // The animator may also go away during the wait, so it is tested again before use.
    co_await Wait::Frame();
    if (!animator) co_return;
    if (animator->IsInitialized()) break;
  }
  SetParameters();
}

void AnimatorParameterGroup::Parameter::Describe(TypeBuilder<Parameter>& type) {
  type.ScriptName("AnimatorParameterGroup.Parameter")
      .PublicField("Name", &Parameter::Name)
      .PublicField("ID", &Parameter::ID)
      .PublicField("ParameterType", &Parameter::ParameterType)
      .PublicField("BooleanValue", &Parameter::BooleanValue)
      .PublicField("IntegerValue", &Parameter::IntegerValue)
      .PublicField("FloatValue", &Parameter::FloatValue);
}

void AnimatorParameterGroup::Describe(TypeBuilder<AnimatorParameterGroup>& type) {
  type.Field("animator", &AnimatorParameterGroup::animator)
      .Field("activeOnInitialize", &AnimatorParameterGroup::activeOnInitialize)
      .Field("parameters", &AnimatorParameterGroup::parameters)
      .Method("GetAnimator", &AnimatorParameterGroup::GetAnimator)
      .Method("SetParameters", &AnimatorParameterGroup::SetParameters);
}

}  // namespace Halcyra
