#include "actors/Register.h"

#include "actors/animation/ActorTimelineEvent.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/animation/AnimatorExtensions.h"
#include "actors/animation/AnimatorParameterGroup.h"
#include "actors/animation/AnimatorStateBehaviours.h"
#include "actors/animation/AnimatorSynchronizer.h"
#include "actors/effects/EffectControl.h"
#include "actors/render/ActorBlinker.h"
#include "actors/render/ActorFadeout.h"
#include "actors/render/ActorRender.h"
#include "actors/render/ActorRenderEffects.h"
#include "actors/shadows/Footprint.h"
#include "actors/shadows/SimpleShadow.h"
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
  RegisterEnum<ActoRenderEffectType>({{"DissolveEffect", ActoRenderEffectType::DissolveEffect},
                                      {"FadeEffect", ActoRenderEffectType::FadeEffect},
                                      {"BlinkEffect", ActoRenderEffectType::BlinkEffect}});
  RegisterType<ActorRender::RenderItem>();
  RegisterType<ActorRender>();
  RegisterType<SkinActorRender::RenderItem>();
  RegisterType<SkinActorRender>();
  RegisterType<IActorRenderEffect>();
  RegisterType<ActorRenderDissolveEffect>();
  RegisterType<ActorRenderFadeEffect>();
  RegisterType<ActorRenderBlinkEffect>();
  RegisterType<ActorBlinker>();
  RegisterType<ActorFadeout::RenderItem>();
  RegisterType<ActorFadeout>();
  RegisterType<Footprint>();
  RegisterType<FootprintMesh>();
  RegisterType<FootprintManager>();
  RegisterType<SimpleShadow>();
  RegisterType<SimpleShadowMesh>();
  RegisterType<SimpleShadowManager>();
}

}  // namespace Halcyra
