#include "actors/Register.h"

#include "actors/animation/ActorTimelineEvent.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/animation/AnimatorExtensions.h"
#include "actors/animation/AnimatorParameterGroup.h"
#include "actors/animation/AnimatorStateBehaviours.h"
#include "actors/animation/AnimatorSynchronizer.h"
#include "actors/effects/EffectControl.h"
#include "actors/movement/ActorQingGong.h"
#include "actors/movement/MoveableObject.h"
#include "actors/picking/ClickManager.h"
#include "actors/picking/ClickableObject.h"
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
  RegisterEnum<QingGongState>({{"None", QingGongState::None},
                               {"Up", QingGongState::Up},
                               {"Down", QingGongState::Down},
                               {"ReadyToGround", QingGongState::ReadyToGround},
                               {"OnGround", QingGongState::OnGround},
                               {"Stop", QingGongState::Stop}});
  RegisterType<ActorQingGongObject>();
  RegisterType<ActorQingGong>();
  RegisterType<MoveableObject>();
  RegisterType<ClickableObject>();
  RegisterType<Clickable>();
  RegisterType<ClickManager>();
}

}  // namespace Halcyra
