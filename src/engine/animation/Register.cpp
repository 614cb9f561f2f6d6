/*
 * Registers the animation enums and types with the reflection system in a single call. Enums come
 * first, then the types, with the parts of a graph running from parameter and condition up to
 * layer. The name lists are written by hand, so a new enumerator needs its own entry here.
 */
#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrides.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void RegisterAnimation() {
  RegisterEnum<Interpolation>(
      {{"Step", Interpolation::Step}, {"Linear", Interpolation::Linear}, {"Cubic", Interpolation::Cubic}});
  // Each name is paired with its enumerator and not with a position, so the gaps in
  // ParameterKind's numbers do not matter.
  RegisterEnum<ParameterKind>({{"Float", ParameterKind::Float},
                               {"Int", ParameterKind::Int},
                               {"Bool", ParameterKind::Bool},
                               {"Trigger", ParameterKind::Trigger}});
  RegisterEnum<ConditionTest>({{"True", ConditionTest::True},
                               {"False", ConditionTest::False},
                               {"Equals", ConditionTest::Equals},
                               {"NotEquals", ConditionTest::NotEquals},
                               {"Greater", ConditionTest::Greater},
                               {"Less", ConditionTest::Less}});
  RegisterEnum<AnimatorCulling>({{"AlwaysAnimate", AnimatorCulling::AlwaysAnimate},
                                 {"CullTransforms", AnimatorCulling::CullTransforms},
                                 {"CullCompletely", AnimatorCulling::CullCompletely}});
  RegisterEnum<AnimatorUpdateMode>(
      {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  RegisterEnum<ClipWrap>({{"Default", ClipWrap::Default},
                          {"Once", ClipWrap::Once},
                          {"Loop", ClipWrap::Loop},
                          {"PingPong", ClipWrap::PingPong},
                          {"Hold", ClipWrap::Hold}});
  RegisterType<ClipEvent>();
  RegisterType<AnimationClip>();
  RegisterType<AnimatorStateInfo>();
  RegisterType<StateBehaviour>();
  // These are the parts that GraphData is built from, each registered ahead of the one that
  // contains it: conditions before transitions, transitions before states, states before layers.
  // GraphData itself has no Describe and is not in the list.
  RegisterType<AnimatorParameter>();
  RegisterType<GraphCondition>();
  RegisterType<GraphTransition>();
  RegisterType<GraphState>();
  RegisterType<GraphLayer>();
  RegisterType<AnimatorController>();
  RegisterType<AnimatorGraph>();
  RegisterType<AnimatorOverrides>();
  RegisterType<Animator>();
  RegisterType<ClipState>();
  RegisterType<ClipPlayer>();
}

}  // namespace Vell
