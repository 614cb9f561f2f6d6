/*
 * Enters the actors module's classes and enums in the reflection system and connects the module to
 * cutscenes and to the script states. `RegisterActors` takes no state and fills descriptions that
 * are looked up by C++ type, while `AddActorsCallbackConstructors` works on one script state at a
 * time. The list is written out by hand, so a new class of the module needs its own line here as
 * well as its `Describe`. Nested types stand ahead of the class that encloses them, and enums
 * ahead of the classes they are grouped with.
 */
#include "actors/Register.h"

#include "actors/animation/ActorTimelineEvent.h"
#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/animation/AnimatorExtensions.h"
#include "actors/animation/AnimatorParameterGroup.h"
#include "actors/animation/AnimatorStateBehaviours.h"
#include "actors/animation/AnimatorSynchronizer.h"
#include "actors/attach/ActorAttachment.h"
#include "actors/attach/AttachObject.h"
#include "actors/audio/AudioControllers.h"
#include "actors/audio/AudioGroup.h"
#include "actors/audio/AudioItem.h"
#include "actors/audio/AudioItemPlayer.h"
#include "actors/audio/AudioManager.h"
#include "actors/audio/AudioSourcePool.h"
#include "actors/config/PrefabDataConfig.h"
#include "actors/controller/ActorController.h"
#include "actors/effects/EffectControl.h"
#include "actors/ghosts/CharacterGhost.h"
#include "actors/motion/AnimEffectDebuger.h"
#include "actors/motion/CurveMove.h"
#include "actors/motion/DelayAnimator.h"
#include "actors/motion/Fazhen.h"
#include "actors/motion/FollowTarget.h"
#include "actors/motion/Rotators.h"
#include "actors/motion/TrailRendererController.h"
#include "actors/movement/ActorQingGong.h"
#include "actors/movement/MoveableObject.h"
#include "actors/picking/ClickManager.h"
#include "actors/picking/ClickableObject.h"
#include "actors/projectiles/ProjectileMulitiply.h"
#include "actors/projectiles/ProjectileSingle.h"
#include "actors/render/ActorBlinker.h"
#include "actors/render/ActorFadeout.h"
#include "actors/render/ActorRender.h"
#include "actors/render/ActorRenderEffects.h"
#include "actors/shadows/Footprint.h"
#include "actors/shadows/SimpleShadow.h"
#include "actors/skins/AttachSkin.h"
#include "actors/skins/ChangeSkin.h"
#include "actors/skins/SkinnedMeshBinder.h"
#include "actors/skins/TextureCombiner.h"
#include "actors/triggers/ActorTriggerCamera.h"
#include "actors/triggers/ActorTriggerEffect.h"
#include "actors/triggers/ActorTriggerFootstep.h"
#include "actors/triggers/ActorTriggerHalt.h"
#include "actors/triggers/ActorTriggerSceneFade.h"
#include "actors/triggers/ActorTriggerSound.h"
#include "actors/triggers/ActorTriggers.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeBuilder.h"
#include "lua/LuaState.h"
#include "scene/cutscenes/CGController.h"

namespace Halcyra {

using namespace Vell;

// Leaves two things behind: the registered types, and the function that cutscenes call to change
// their cast's textures.
void RegisterActors() {
  // Cutscenes show their cast in HD textures.
  CGController::HdTextureSwitch() = [](GameObject& root) {
    // The lambda captures nothing and works only on the root it is given, so it can be kept and
    // called long after this function has returned. It only turns HD textures on; nothing here
    // turns them off again.
    for (ActorRender* render : root.GetComponentsInChildren<ActorRender>(true)) render->SetIsHdTexture(true);
  };
  RegisterType<WaitAnimatorEvent>();
  RegisterType<AnimatorEventDispatcher>();
  RegisterType<AnimatorAction>();
  RegisterType<AnimatorStateBehaviour>();
  // The nested record comes first, then the behaviour that encloses it. The same order holds for
  // the other nested types below, so keep it when adding one.
  RegisterType<AnimatorTimelineBehaviour::TimelineEvent>();
  RegisterType<AnimatorTimelineBehaviour>();
  RegisterType<AnimatorResetBehaviour>();
  // Its `Describe` also opens a builder for the engine's `Animator` and adds the same functions
  // there as methods, so this entry concerns more than the class it names.
  RegisterType<AnimatorExtensions>();
  RegisterType<AnimatorParameterGroup::Parameter>();
  RegisterType<AnimatorParameterGroup>();
  RegisterType<AnimatorSynchronizer>();
  RegisterType<PreserveAnimatorOnDisable::AnimParam>();
  RegisterType<PreserveAnimatorOnDisable>();
  RegisterType<AnimatorOptimizer>();
  // `EventTime` is the element type of the `eventTimes` list, a field that the description of
  // `ActorTimelineEvent` on the next line names.
  RegisterType<ActorTimelineEvent::EventTime>();
  RegisterType<ActorTimelineEvent>();
  RegisterType<EffectControl>();
  // An enum has no member functions, hence no `Describe`: its names are given here, each paired by
  // hand with its value. Renaming an enumerator does not change the string beside it, and a new
  // enumerator has no name here until a pair is added.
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
  RegisterType<AudioSubItem>();
  RegisterType<AudioGroup>();
  RegisterType<AudioItem>();
  RegisterType<AudioSourcePool>();
  RegisterType<AudioItemPlayer>();
  // Interfaces and base classes are entered as types in their own right, like
  // `IActorRenderEffect`, `IActorTarget` and `ActorTriggerBase` further down.
  RegisterType<IAudioPlayer>();
  RegisterType<IAudioController>();
  RegisterType<WaitAudioFinish>();
  RegisterType<PooledAudioController>();
  RegisterType<AudioSingleController>();
  RegisterType<AudioSequenceController>();
  RegisterType<AudioDummyController>();
  RegisterType<AudioManager>();
  RegisterType<CurveMove>();
  RegisterType<FollowTarget>();
  RegisterType<SelfRotate>();
  RegisterType<RotateThis>();
  RegisterType<Fazhen>();
  RegisterType<DelayAnimator>();
  RegisterType<TrailRendererController::TrailRendererItem>();
  RegisterType<TrailRendererController>();
  RegisterType<AnimEffectDebuger>();
  RegisterType<Projectile>();
  RegisterType<ProjectileSingle>();
  RegisterType<ProjectileObject>();
  RegisterType<ProjectileMulitiply>();
  RegisterType<ActorAttachment>();
  RegisterType<AttachObject::PhysiqueConfig>();
  RegisterType<AttachObject>();
  RegisterType<LockRotation>();
  RegisterType<ActorAttachEffect>();
  // The type's name is spelt without the second "r" of "Actor", and has to be written so wherever
  // it is used. Its three values run parallel to the dissolve, fade and blink effect classes
  // registered below.
  RegisterEnum<ActoRenderEffectType>({{"DissolveEffect", ActoRenderEffectType::DissolveEffect},
                                      {"FadeEffect", ActoRenderEffectType::FadeEffect},
                                      {"BlinkEffect", ActoRenderEffectType::BlinkEffect}});
  // Several classes have a `RenderItem`, so each is written with the class in front; the bare name
  // would not say which one is meant.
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
  RegisterType<IActorTarget>();
  RegisterType<ActorTriggerBase>();
  RegisterType<ActorTriggerEffect>();
  RegisterType<ActorTriggerHalt>();
  RegisterType<ActorTriggerSound>();
  RegisterType<ActorTriggerCameraShake>();
  RegisterType<ActorTriggerCameraFOV>();
  RegisterType<ActorTriggerSceneFade>();
  RegisterType<ActorTriggerFootstep>();
  RegisterType<ActorTriggers>();
  // These two enums are registered just ahead of `ProjectileData` and `HurtData`, the plain data
  // types of the same group.
  RegisterEnum<HurtPositionEnum>({{"Root", HurtPositionEnum::Root}, {"HurtPoint", HurtPositionEnum::HurtPoint}});
  RegisterEnum<HurtRotationEnum>(
      {{"Target", HurtRotationEnum::Target}, {"HitDirection", HurtRotationEnum::HitDirection}});
  // Not the same types as `PrefabDataConfig::ProjectileData` and `PrefabDataConfig::HurtData`
  // below. C++ tells them apart by their scope, so both pairs need their own lines and neither
  // stands in for the other.
  RegisterType<ProjectileData>();
  RegisterType<HurtData>();
  RegisterType<ActorController>();
  RegisterType<CharacterGhost::GhostInfo>();
  RegisterType<CharacterGhost>();
  RegisterType<SkinnedMeshBinder::CombineItem>();
  RegisterType<SkinnedMeshBinder>();
  RegisterType<TextureCombiner>();
  RegisterEnum<ChangeSkin::SkinType>({{"Body", ChangeSkin::SkinType::Body},
                                      {"Face", ChangeSkin::SkinType::Face},
                                      {"Hair", ChangeSkin::SkinType::Hair},
                                      {"PiaoDai", ChangeSkin::SkinType::PiaoDai}});
  // A class such as `ActorTimelineEvent::EventTime` sets its dotted script name in its own
  // `Describe`. An enum cannot, so the name is added from outside, to the description found by the
  // enum's type, after `RegisterEnum` has dealt with that type.
  Type::Of(typeid(ChangeSkin::SkinType)).Description().AddScriptName("ChangeSkin.SkinType");
  RegisterType<ChangeSkin>();
  RegisterType<AttachSkin>();
  RegisterType<AttachSkinObject::Bone>();
  RegisterType<AttachSkinObject>();
  RegisterType<LookTarget>();
  // The records nested in `PrefabDataConfig` come first and the config itself last. Smaller parts
  // also go ahead of the larger ones they are grouped with: `FadeColor` before `SceneFade`, and
  // the trigger records before `ActorTriggersData`.
  RegisterType<PrefabDataConfig::ProjectileData>();
  RegisterType<PrefabDataConfig::HurtData>();
  RegisterType<PrefabDataConfig::QualityCtrlData>();
  RegisterType<PrefabDataConfig::ActorControllerData>();
  RegisterType<PrefabDataConfig::TriggerEffect>();
  RegisterType<PrefabDataConfig::TriggerHalt>();
  RegisterType<PrefabDataConfig::TriggerSound>();
  RegisterType<PrefabDataConfig::CameraShakeData>();
  RegisterType<PrefabDataConfig::CameraFOV>();
  RegisterType<PrefabDataConfig::FadeColor>();
  RegisterType<PrefabDataConfig::SceneFade>();
  RegisterType<PrefabDataConfig::FootStep>();
  RegisterType<PrefabDataConfig::ActorTriggersData>();
  RegisterType<PrefabDataConfig::ActorBlinkerData>();
  RegisterType<PrefabDataConfig::TimeLineData>();
  RegisterType<PrefabDataConfig::Vector3Data>();
  RegisterType<PrefabDataConfig>();
}

// Acts on the given state alone, so each new state needs its own call. The callback type is named
// by a string, which the compiler cannot check: if the type's script name changes, this text has
// to change with it.
void AddActorsCallbackConstructors(Qelua::LuaState& state) {
  state.AddCallbackConstructor("ClickManager.GroundCallback");
}

}  // namespace Halcyra
