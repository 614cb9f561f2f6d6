#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actors/controller/ActorController.h"
#include "assets/identity/AssetID.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"

namespace Halcyra {

class EffectControl;
class Footprint;

/// Everything that an actor template sets up for its presentation, as plain data: projectile and hit rows, the
/// animation-event triggers, the hit flash, the timeline events and per-object quality levels. Nodes of the template
/// are named by hierarchy path or object name, and every row carries the name of the button that presents it in a
/// tool. It is stored as a `.asset` file; the running game does not read it, and scripts do not see it.
class PrefabDataConfig final : public Vell::DataAsset {
 public:
  /// A projectile that a skill action launches.
  struct ProjectileData {
    static void Describe(Vell::TypeBuilder<ProjectileData>& type);

    std::string Action;  ///< The skill action the row belongs to.
    HurtPositionEnum HurtPosition = HurtPositionEnum::Root;
    AssetID Projectile = AssetID::Empty;
    std::string ProjectilGoName;
    std::string FromPosHierarchyPath;  ///< Path of the node it starts from.
    float DelayProjectileEff = 0;
    float DeleProjectileDelay = 0;
    std::string ProjectilNodeHierarchyPath;
    std::string ProjectileBtnName;
  };

  /// The hurt and hit effects of a skill action.
  struct HurtData {
    static void Describe(Vell::TypeBuilder<HurtData>& type);

    std::string Action;
    AssetID HurtEffect = AssetID::Empty;
    std::string HurtEffectGoName;
    HurtPositionEnum HurtPosition = HurtPositionEnum::Root;
    HurtRotationEnum HurtRotation = HurtRotationEnum::Target;
    int HitCount = 0;
    std::string HitInterval;
    std::string HitProportion;
    float HurtFreeDelay = 0;
    float HitFreeDelay = 0;
    float DelayHurtEffect = 0;
    float DelayHitEffect = 0;
    AssetID HitEffect = AssetID::Empty;
    std::string HitEffectGoName;
    HurtPositionEnum HitPosition = HurtPositionEnum::Root;
    HurtRotationEnum HitRotation = HurtRotationEnum::Target;
    std::string HurtBtnName;
  };

  /// The quality level from which a named object of the template shows.
  struct QualityCtrlData {
    static void Describe(Vell::TypeBuilder<QualityCtrlData>& type);

    std::string GameObjectName;
    int QualityLevel = 0;
  };

  struct ActorControllerData {
    static void Describe(Vell::TypeBuilder<ActorControllerData>& type);

    std::vector<ProjectileData> projectiles;
    std::vector<HurtData> hurts;
    AssetID beHurtEffecct = AssetID::Empty;  ///< The effect shown on the actor when it is hurt.
    std::string hurtEffectName;
    std::string beHurtNodeName;
    bool beHurtAttach = false;
    float hurtEffectFreeDelay = 0;
    std::vector<QualityCtrlData> QualityCtrlList;
  };

  struct TriggerEffect {
    static void Describe(Vell::TypeBuilder<TriggerEffect>& type);

    std::string triggerEventName;
    float triggerDelay = 0;
    float triggerFreeDelay = 0;
    std::string effectGoName;
    AssetID effectAsset = AssetID::Empty;
    bool playerAtTarget = false;
    bool useForwardDir = false;
    std::string referenceNodeHierarchyPath;
    bool isAttach = false;
    bool isRotation = false;
    bool isUseCustomTransform = false;
    float offsetPosX = 0;
    float offsetPosY = 0;
    float offsetPosZ = 0;
    std::string triggerStopEvent;
    std::string effectBtnName;
    bool playerAtPos = false;
    bool ignoreParentScale = false;
  };

  struct TriggerHalt {
    static void Describe(Vell::TypeBuilder<TriggerHalt>& type);

    std::string haltEventName;
    float haltDelay = 0;
    float haltFreeDaley = 0;
    float haltTime = 0;
    float haltSlowDown = 0;
    float leftTime = 0;
  };

  struct TriggerSound {
    static void Describe(Vell::TypeBuilder<TriggerSound>& type);

    std::string soundEventName;
    float soundDelay = 0;
    AssetID soundAudioAsset = AssetID::Empty;
    std::string soundAudioGoName;
    std::string soundBtnName;
    bool soundIsMainRole = false;
  };

  struct CameraShakeData {
    static void Describe(Vell::TypeBuilder<CameraShakeData>& type);

    std::string CameraShakeBtnName;
    std::string eventName;
    int numberOfShakes = 2;
    float distance = 0.05F;
    float speed = 0.5F;
    float delay = 0.2F;
    float decay = 0;
  };

  struct CameraFOV {
    static void Describe(Vell::TypeBuilder<CameraFOV>& type);

    std::string fovEventName;
    float fovDelay = 0;
    float fovFiledOfView = 0;
    float duration = 0;
  };

  struct FadeColor {
    static void Describe(Vell::TypeBuilder<FadeColor>& type);

    // Set here rather than beside each member, so that an optional colour can be made inside this class.
    FadeColor() : colorR(0), colorG(0), colorB(0), colorA(0) {}

    float colorR;
    float colorG;
    float colorB;
    float colorA;
  };

  struct SceneFade {
    static void Describe(Vell::TypeBuilder<SceneFade>& type);

    std::string fadeEventName;
    float fadeDelay = 0;
    std::optional<FadeColor> fadeColor;  ///< None unless the file gives one.
    float fadeIn = 0;
    float fadeHold = 0;
    float fadeOut = 0;
  };

  struct FootStep {
    static void Describe(Vell::TypeBuilder<FootStep>& type);

    std::string footStepEventName;
    float footStepDelay = 0;
    std::string footNodeHierarchyPath;
    Vell::Ref<Footprint> footprint;
    Vell::Ref<EffectControl> footStepDust;
    AssetID footAsset;  ///< Unlike the other identities, without names.
    std::string footAssetGoName;
    AssetID footAudioAsset;  ///< Without names too.
    std::string footAudioName;
  };

  struct ActorTriggersData {
    static void Describe(Vell::TypeBuilder<ActorTriggersData>& type);

    std::vector<TriggerEffect> effects;
    std::vector<TriggerHalt> halts;
    std::vector<TriggerSound> sounds;
    std::vector<CameraShakeData> cameraShakes;
    std::vector<CameraFOV> cameraFOVs;
    std::vector<SceneFade> sceneFades;
    std::vector<FootStep> footsteps;
  };

  struct ActorBlinkerData {
    static void Describe(Vell::TypeBuilder<ActorBlinkerData>& type);

    float blinkFadeIn = 0;
    float blinkFadeHold = 0;
    float blinkFadeOut = 0;
  };

  struct TimeLineData {
    static void Describe(Vell::TypeBuilder<TimeLineData>& type);

    std::string TimeLineEvent;
    float NormalizedTime = 0;
    std::string TimeLineBtnName;
  };

  /// A point; kept for files that carry one, though no record holds it.
  struct Vector3Data {
    static void Describe(Vell::TypeBuilder<Vector3Data>& type);

    float x = 0;
    float y = 0;
    float z = 0;
  };

  static void Describe(Vell::TypeBuilder<PrefabDataConfig>& type);

  ActorControllerData actorController;
  ActorTriggersData actorTriggers;
  ActorBlinkerData actorBlinker;
  std::vector<TimeLineData> TimeLineList;
};

}  // namespace Halcyra
