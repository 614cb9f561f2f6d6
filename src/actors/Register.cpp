#include "actors/Register.h"

#include "actors/animation/ActorTimelineEvent.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/animation/AnimatorExtensions.h"
#include "actors/animation/AnimatorParameterGroup.h"
#include "actors/animation/AnimatorStateBehaviours.h"
#include "actors/animation/AnimatorSynchronizer.h"
#include "actors/effects/EffectControl.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void RegisterActors() {
  RegisterType<WaitAnimatorEvent>();
  RegisterType<AnimatorEventDispatcher>();
  RegisterType<AnimatorAction>();
  RegisterType<AnimatorStateBehaviour>();
  RegisterType<AnimatorTimelineBehaviour::TimelineEvent>();
  RegisterType<AnimatorTimelineBehaviour>();
  RegisterType<AnimatorResetBehaviour>();
  RegisterType<AnimatorExtensions>();
  RegisterType<AnimatorParameterGroup::Parameter>();
  RegisterType<AnimatorParameterGroup>();
  RegisterType<AnimatorSynchronizer>();
  RegisterType<PreserveAnimatorOnDisable::AnimParam>();
  RegisterType<PreserveAnimatorOnDisable>();
  RegisterType<AnimatorOptimizer>();
  RegisterType<ActorTimelineEvent::EventTime>();
  RegisterType<ActorTimelineEvent>();
  RegisterType<EffectControl>();
}

}  // namespace Halcyra
