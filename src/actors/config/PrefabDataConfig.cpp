/*
 * Registers the fields of PrefabDataConfig and its nested structs with the reflection builder,
 * each as a name and a pointer to the member. It reads no values, sets no defaults and checks no
 * ranges. Name and member are tied only by the Field call: renaming a member leaves the registered
 * name as it was, while editing the string changes what a lookup by name finds. A member left out
 * of a chain still compiles and is simply not registered here.
 */
#include "actors/config/PrefabDataConfig.h"

#include "actors/effects/EffectControl.h"
#include "actors/shadows/Footprint.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

using Config = PrefabDataConfig;

// The parameter can say ProjectileData without Config:: because names after the qualified function
// name are looked up inside the struct. ProjectilGoName and DeleProjectileDelay are the registered
// spellings, the same in string and member.
void Config::ProjectileData::Describe(TypeBuilder<ProjectileData>& type) {
  type.Unnamed()
      .Field("Action", &ProjectileData::Action)
      .Field("HurtPosition", &ProjectileData::HurtPosition)
      .Field("Projectile", &ProjectileData::Projectile)
      .Field("ProjectilGoName", &ProjectileData::ProjectilGoName)
      .Field("FromPosHierarchyPath", &ProjectileData::FromPosHierarchyPath)
      .Field("DelayProjectileEff", &ProjectileData::DelayProjectileEff)
      .Field("DeleProjectileDelay", &ProjectileData::DeleProjectileDelay)
      .Field("ProjectilNodeHierarchyPath", &ProjectileData::ProjectilNodeHierarchyPath)
      .Field("ProjectileBtnName", &ProjectileData::ProjectileBtnName);
}

// The Hurt and Hit sides run in parallel: each has an effect, its GoName, a position, a rotation,
// a delay and a free delay. HitCount, HitInterval and HitProportion have no Hurt twin, and
// HurtBtnName has no Hit one, so the two sides cannot be handled by swapping the prefix
// throughout.
void Config::HurtData::Describe(TypeBuilder<HurtData>& type) {
  type.Unnamed()
      .Field("Action", &HurtData::Action)
      .Field("HurtEffect", &HurtData::HurtEffect)
      .Field("HurtEffectGoName", &HurtData::HurtEffectGoName)
      .Field("HurtPosition", &HurtData::HurtPosition)
      .Field("HurtRotation", &HurtData::HurtRotation)
      .Field("HitCount", &HurtData::HitCount)
      .Field("HitInterval", &HurtData::HitInterval)
      .Field("HitProportion", &HurtData::HitProportion)
      .Field("HurtFreeDelay", &HurtData::HurtFreeDelay)
      .Field("HitFreeDelay", &HurtData::HitFreeDelay)
      .Field("DelayHurtEffect", &HurtData::DelayHurtEffect)
      .Field("DelayHitEffect", &HurtData::DelayHitEffect)
      .Field("HitEffect", &HurtData::HitEffect)
      .Field("HitEffectGoName", &HurtData::HitEffectGoName)
      .Field("HitPosition", &HurtData::HitPosition)
      .Field("HitRotation", &HurtData::HitRotation)
      .Field("HurtBtnName", &HurtData::HurtBtnName);
}

// Both names start with a capital, while the struct below mixes two styles, so a lookup that minds
// case needs the exact form.
void Config::QualityCtrlData::Describe(TypeBuilder<QualityCtrlData>& type) {
  type.Unnamed()
      .Field("GameObjectName", &QualityCtrlData::GameObjectName)
      .Field("QualityLevel", &QualityCtrlData::QualityLevel);
}

// QualityCtrlList is capitalised and the other seven names are not. beHurtEffecct is registered
// with its double c, so a search for the usual spelling misses it.
void Config::ActorControllerData::Describe(TypeBuilder<ActorControllerData>& type) {
  type.Unnamed()
      .Field("projectiles", &ActorControllerData::projectiles)
      .Field("hurts", &ActorControllerData::hurts)
      .Field("beHurtEffecct", &ActorControllerData::beHurtEffecct)
      .Field("hurtEffectName", &ActorControllerData::hurtEffectName)
      .Field("beHurtNodeName", &ActorControllerData::beHurtNodeName)
      .Field("beHurtAttach", &ActorControllerData::beHurtAttach)
      .Field("hurtEffectFreeDelay", &ActorControllerData::hurtEffectFreeDelay)
      .Field("QualityCtrlList", &ActorControllerData::QualityCtrlList);
}

// The offset is registered as three separate fields, so code that goes by name has to handle
// offsetPosX, offsetPosY and offsetPosZ one by one. playerAtTarget and playerAtPos are distinct
// entries, though they stand far apart in the chain.
void Config::TriggerEffect::Describe(TypeBuilder<TriggerEffect>& type) {
  type.Unnamed()
      .Field("triggerEventName", &TriggerEffect::triggerEventName)
      .Field("triggerDelay", &TriggerEffect::triggerDelay)
      .Field("triggerFreeDelay", &TriggerEffect::triggerFreeDelay)
      .Field("effectGoName", &TriggerEffect::effectGoName)
      .Field("effectAsset", &TriggerEffect::effectAsset)
      .Field("playerAtTarget", &TriggerEffect::playerAtTarget)
      .Field("useForwardDir", &TriggerEffect::useForwardDir)
      .Field("referenceNodeHierarchyPath", &TriggerEffect::referenceNodeHierarchyPath)
      .Field("isAttach", &TriggerEffect::isAttach)
      .Field("isRotation", &TriggerEffect::isRotation)
      .Field("isUseCustomTransform", &TriggerEffect::isUseCustomTransform)
      .Field("offsetPosX", &TriggerEffect::offsetPosX)
      .Field("offsetPosY", &TriggerEffect::offsetPosY)
      .Field("offsetPosZ", &TriggerEffect::offsetPosZ)
      .Field("triggerStopEvent", &TriggerEffect::triggerStopEvent)
      .Field("effectBtnName", &TriggerEffect::effectBtnName)
      .Field("playerAtPos", &TriggerEffect::playerAtPos)
      .Field("ignoreParentScale", &TriggerEffect::ignoreParentScale);
}

// haltFreeDaley differs from triggerFreeDelay above in its last word as well as its prefix, so one
// search pattern does not find both.
void Config::TriggerHalt::Describe(TypeBuilder<TriggerHalt>& type) {
  type.Unnamed()
      .Field("haltEventName", &TriggerHalt::haltEventName)
      .Field("haltDelay", &TriggerHalt::haltDelay)
      .Field("haltFreeDaley", &TriggerHalt::haltFreeDaley)
      .Field("haltTime", &TriggerHalt::haltTime)
      .Field("haltSlowDown", &TriggerHalt::haltSlowDown)
      .Field("leftTime", &TriggerHalt::leftTime);
}

// Every name here carries the prefix sound, which keeps soundDelay apart from triggerDelay and
// haltDelay when names are seen without their struct.
void Config::TriggerSound::Describe(TypeBuilder<TriggerSound>& type) {
  type.Unnamed()
      .Field("soundEventName", &TriggerSound::soundEventName)
      .Field("soundDelay", &TriggerSound::soundDelay)
      .Field("soundAudioAsset", &TriggerSound::soundAudioAsset)
      .Field("soundAudioGoName", &TriggerSound::soundAudioGoName)
      .Field("soundBtnName", &TriggerSound::soundBtnName)
      .Field("soundIsMainRole", &TriggerSound::soundIsMainRole);
}

// The event and the delay are plain eventName and delay here, without the prefix that the other
// trigger structs put before theirs.
void Config::CameraShakeData::Describe(TypeBuilder<CameraShakeData>& type) {
  type.Unnamed()
      .Field("CameraShakeBtnName", &CameraShakeData::CameraShakeBtnName)
      .Field("eventName", &CameraShakeData::eventName)
      .Field("numberOfShakes", &CameraShakeData::numberOfShakes)
      .Field("distance", &CameraShakeData::distance)
      .Field("speed", &CameraShakeData::speed)
      .Field("delay", &CameraShakeData::delay)
      .Field("decay", &CameraShakeData::decay);
}

// fovFiledOfView is the registered spelling, and duration is the one name here without the fov
// prefix.
void Config::CameraFOV::Describe(TypeBuilder<CameraFOV>& type) {
  type.Unnamed()
      .Field("fovEventName", &CameraFOV::fovEventName)
      .Field("fovDelay", &CameraFOV::fovDelay)
      .Field("fovFiledOfView", &CameraFOV::fovFiledOfView)
      .Field("duration", &CameraFOV::duration);
}

// Each component is a field of its own, so one can be reached by name without the other three.
void Config::FadeColor::Describe(TypeBuilder<FadeColor>& type) {
  type.Unnamed()
      .Field("colorR", &FadeColor::colorR)
      .Field("colorG", &FadeColor::colorG)
      .Field("colorB", &FadeColor::colorB)
      .Field("colorA", &FadeColor::colorA);
}

// fadeColor is registered as a single field; what lies inside it is left to the description of
// that member's own type.
void Config::SceneFade::Describe(TypeBuilder<SceneFade>& type) {
  type.Unnamed()
      .Field("fadeEventName", &SceneFade::fadeEventName)
      .Field("fadeDelay", &SceneFade::fadeDelay)
      .Field("fadeColor", &SceneFade::fadeColor)
      .Field("fadeIn", &SceneFade::fadeIn)
      .Field("fadeHold", &SceneFade::fadeHold)
      .Field("fadeOut", &SceneFade::fadeOut);
}

// Capitals vary within this one struct: footStepDust has a capital S, while footprint is a single
// lower-case word.
void Config::FootStep::Describe(TypeBuilder<FootStep>& type) {
  type.Unnamed()
      .Field("footStepEventName", &FootStep::footStepEventName)
      .Field("footStepDelay", &FootStep::footStepDelay)
      .Field("footNodeHierarchyPath", &FootStep::footNodeHierarchyPath)
      .Field("footprint", &FootStep::footprint)
      .Field("footStepDust", &FootStep::footStepDust)
      .Field("footAsset", &FootStep::footAsset)
      .Field("footAssetGoName", &FootStep::footAssetGoName)
      .Field("footAudioAsset", &FootStep::footAudioAsset)
      .Field("footAudioName", &FootStep::footAudioName);
}

// The seven members follow the order of the descriptions above, from TriggerEffect to FootStep;
// FadeColor is the one in between with no entry here. A new kind of trigger needs its own Describe
// and also a line in this chain.
void Config::ActorTriggersData::Describe(TypeBuilder<ActorTriggersData>& type) {
  type.Unnamed()
      .Field("effects", &ActorTriggersData::effects)
      .Field("halts", &ActorTriggersData::halts)
      .Field("sounds", &ActorTriggersData::sounds)
      .Field("cameraShakes", &ActorTriggersData::cameraShakes)
      .Field("cameraFOVs", &ActorTriggersData::cameraFOVs)
      .Field("sceneFades", &ActorTriggersData::sceneFades)
      .Field("footsteps", &ActorTriggersData::footsteps);
}

// The same sequence of in, hold and out as in SceneFade, but with no event name or delay beside
// it.
void Config::ActorBlinkerData::Describe(TypeBuilder<ActorBlinkerData>& type) {
  type.Unnamed()
      .Field("blinkFadeIn", &ActorBlinkerData::blinkFadeIn)
      .Field("blinkFadeHold", &ActorBlinkerData::blinkFadeHold)
      .Field("blinkFadeOut", &ActorBlinkerData::blinkFadeOut);
}

// TimeLine is written with a capital L in these names, as it is in TimeLineList below.
void Config::TimeLineData::Describe(TypeBuilder<TimeLineData>& type) {
  type.Unnamed()
      .Field("TimeLineEvent", &TimeLineData::TimeLineEvent)
      .Field("NormalizedTime", &TimeLineData::NormalizedTime)
      .Field("TimeLineBtnName", &TimeLineData::TimeLineBtnName);
}

// A struct of its own, separate from the engine's Vector3, so describing one does not describe the
// other.
void Config::Vector3Data::Describe(TypeBuilder<Vector3Data>& type) {
  type.Unnamed().Field("x", &Vector3Data::x).Field("y", &Vector3Data::y).Field("z", &Vector3Data::z);
}

// The root that the other structs hang from. Its place at the end is only layout, since the order
// of definitions does not decide when each Describe is called.
void Config::Describe(TypeBuilder<PrefabDataConfig>& type) {
  type.Unnamed()
      .Field("actorController", &Config::actorController)
      .Field("actorTriggers", &Config::actorTriggers)
      .Field("actorBlinker", &Config::actorBlinker)
      .Field("TimeLineList", &Config::TimeLineList);
}

}  // namespace Halcyra
