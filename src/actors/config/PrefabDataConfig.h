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

    std::string Action;                                      ///< The skill action the row belongs to.
    HurtPositionEnum HurtPosition = HurtPositionEnum::Root;  ///< The part of the target that it flies to.
    AssetID Projectile = AssetID::Empty;                     ///< The effect that flies.
    std::string ProjectilGoName;                             ///< The name of the projectile's object once made.
    std::string FromPosHierarchyPath;                        ///< Path of the node it starts from.
    float DelayProjectileEff = 0;                            ///< Seconds from the action to the launch.
    float DeleProjectileDelay = 0;                           ///< Seconds from the launch until the projectile is freed.
    std::string ProjectilNodeHierarchyPath;                  ///< Path of the node that the projectile is made below.
    std::string ProjectileBtnName;  ///< The name of the button that presents the row in a tool.
  };

  /// The hurt and hit effects of a skill action.
  struct HurtData {
    static void Describe(Vell::TypeBuilder<HurtData>& type);

    std::string Action;                                        ///< The skill action the row belongs to.
    AssetID HurtEffect = AssetID::Empty;                       ///< The effect shown on the target when it is hurt.
    std::string HurtEffectGoName;                              ///< The name of the hurt effect's object once made.
    HurtPositionEnum HurtPosition = HurtPositionEnum::Root;    ///< The part of the target where the hurt effect shows.
    HurtRotationEnum HurtRotation = HurtRotationEnum::Target;  ///< Which way the hurt effect faces.
    int HitCount = 0;                                          ///< How many hits the action deals.
    std::string HitInterval;                                   ///< The seconds between the hits, as a list of numbers.
    std::string HitProportion;                                ///< Each hit's share of the damage, as a list of numbers.
    float HurtFreeDelay = 0;                                  ///< Seconds until the hurt effect is freed.
    float HitFreeDelay = 0;                                   ///< Seconds until the hit effect is freed.
    float DelayHurtEffect = 0;                                ///< Seconds from the action to the hurt effect.
    float DelayHitEffect = 0;                                 ///< Seconds from the action to the hit effect.
    AssetID HitEffect = AssetID::Empty;                       ///< The effect shown where the hit lands.
    std::string HitEffectGoName;                              ///< The name of the hit effect's object once made.
    HurtPositionEnum HitPosition = HurtPositionEnum::Root;    ///< The part of the target where the hit effect shows.
    HurtRotationEnum HitRotation = HurtRotationEnum::Target;  ///< Which way the hit effect faces.
    std::string HurtBtnName;  ///< The name of the button that presents the row in a tool.
  };

  /// The quality level from which a named object of the template shows.
  struct QualityCtrlData {
    static void Describe(Vell::TypeBuilder<QualityCtrlData>& type);

    std::string GameObjectName;  ///< The object of the template that the row governs.
    int QualityLevel = 0;        ///< The lowest quality level at which the object shows.
  };

  /// The projectiles, hurts and quality levels of the actor.
  struct ActorControllerData {
    static void Describe(Vell::TypeBuilder<ActorControllerData>& type);

    std::vector<ProjectileData> projectiles;       ///< The projectiles of the skill actions.
    std::vector<HurtData> hurts;                   ///< The hurt and hit effects of the skill actions.
    AssetID beHurtEffecct = AssetID::Empty;        ///< The effect shown on the actor when it is hurt.
    std::string hurtEffectName;                    ///< The name of the hurt effect's object once made.
    std::string beHurtNodeName;                    ///< The node of the actor where the hurt effect shows.
    bool beHurtAttach = false;                     ///< Whether the hurt effect follows that node as it moves.
    float hurtEffectFreeDelay = 0;                 ///< Seconds until the hurt effect is freed.
    std::vector<QualityCtrlData> QualityCtrlList;  ///< The quality levels from which named objects show.
  };

  /// An effect that an animation event starts.
  struct TriggerEffect {
    static void Describe(Vell::TypeBuilder<TriggerEffect>& type);

    std::string triggerEventName;            ///< The animation event that starts the effect.
    float triggerDelay = 0;                  ///< Seconds from the event to the effect.
    float triggerFreeDelay = 0;              ///< Seconds until the effect is freed.
    std::string effectGoName;                ///< The name of the effect's object once made.
    AssetID effectAsset = AssetID::Empty;    ///< The effect that shows.
    bool playerAtTarget = false;             ///< Whether it shows at the actor's target rather than the actor.
    bool useForwardDir = false;              ///< Whether it faces along the actor's forward direction.
    std::string referenceNodeHierarchyPath;  ///< Path of the node that it is placed at.
    bool isAttach = false;                   ///< Whether it follows that node as it moves.
    bool isRotation = false;                 ///< Whether it takes that node's rotation.
    bool isUseCustomTransform = false;       ///< Whether the offsets below place it.
    float offsetPosX = 0;                    ///< Its offset along x from where it is placed.
    float offsetPosY = 0;                    ///< Its offset along y from where it is placed.
    float offsetPosZ = 0;                    ///< Its offset along z from where it is placed.
    std::string triggerStopEvent;            ///< The animation event that ends the effect early.
    std::string effectBtnName;               ///< The name of the button that presents the row in a tool.
    bool playerAtPos = false;                ///< Whether it stays where it was made rather than following the actor.
    bool ignoreParentScale = false;          ///< Whether it keeps its own size whatever its parent's scale.
  };

  /// A halt of the animation that an animation event starts, for the weight of a blow.
  struct TriggerHalt {
    static void Describe(Vell::TypeBuilder<TriggerHalt>& type);

    std::string haltEventName;  ///< The animation event that starts the halt.
    float haltDelay = 0;        ///< Seconds from the event to the halt.
    float haltFreeDaley = 0;    ///< Seconds until the halt is let go.
    float haltTime = 0;         ///< Seconds that the halt lasts.
    float haltSlowDown = 0;     ///< The speed of the animation during the halt, as a share of the usual.
    float leftTime = 0;         ///< Seconds over which the usual speed returns.
  };

  /// A sound that an animation event plays.
  struct TriggerSound {
    static void Describe(Vell::TypeBuilder<TriggerSound>& type);

    std::string soundEventName;                ///< The animation event that plays the sound.
    float soundDelay = 0;                      ///< Seconds from the event to the sound.
    AssetID soundAudioAsset = AssetID::Empty;  ///< The sound that plays.
    std::string soundAudioGoName;              ///< The name of the sound's object once made.
    std::string soundBtnName;                  ///< The name of the button that presents the row in a tool.
    bool soundIsMainRole = false;              ///< Whether only the player's own actor plays it.
  };

  /// A shake of the camera that an animation event starts.
  struct CameraShakeData {
    static void Describe(Vell::TypeBuilder<CameraShakeData>& type);

    std::string CameraShakeBtnName;  ///< The name of the button that presents the row in a tool.
    std::string eventName;           ///< The animation event that starts the shake.
    int numberOfShakes = 2;          ///< How many times the camera swings.
    float distance = 0.05F;          ///< How far it swings, in units.
    float speed = 0.5F;              ///< How fast it swings.
    float delay = 0.2F;              ///< Seconds from the event to the shake.
    float decay = 0;                 ///< How much each swing is smaller than the one before.
  };

  /// A change of the field of view that an animation event starts.
  struct CameraFOV {
    static void Describe(Vell::TypeBuilder<CameraFOV>& type);

    std::string fovEventName;  ///< The animation event that changes the field of view.
    float fovDelay = 0;        ///< Seconds from the event to the change.
    float fovFiledOfView = 0;  ///< The field of view that the camera takes, in degrees.
    float duration = 0;        ///< Seconds that the change lasts.
  };

  /// The colour of a fade, channel by channel.
  struct FadeColor {
    static void Describe(Vell::TypeBuilder<FadeColor>& type);

    // Set here rather than beside each member, so that an optional colour can be made inside this class.
    FadeColor() : colorR(0), colorG(0), colorB(0), colorA(0) {}

    float colorR;  ///< Red, from 0 to 1.
    float colorG;  ///< Green, from 0 to 1.
    float colorB;  ///< Blue, from 0 to 1.
    float colorA;  ///< Alpha, from 0 to 1.
  };

  /// A fade of the screen to a colour and back that an animation event starts.
  struct SceneFade {
    static void Describe(Vell::TypeBuilder<SceneFade>& type);

    std::string fadeEventName;           ///< The animation event that starts the fade.
    float fadeDelay = 0;                 ///< Seconds from the event to the fade.
    std::optional<FadeColor> fadeColor;  ///< None unless the file gives one.
    float fadeIn = 0;                    ///< Seconds over which the colour covers the screen.
    float fadeHold = 0;                  ///< Seconds that it stays.
    float fadeOut = 0;                   ///< Seconds over which it clears.
  };

  /// A step that an animation event marks, with its print, dust and sound.
  struct FootStep {
    static void Describe(Vell::TypeBuilder<FootStep>& type);

    std::string footStepEventName;          ///< The animation event of the step.
    float footStepDelay = 0;                ///< Seconds from the event to the step.
    std::string footNodeHierarchyPath;      ///< Path of the foot that steps.
    Vell::Ref<Footprint> footprint;         ///< The print that the step leaves.
    Vell::Ref<EffectControl> footStepDust;  ///< The dust that the step raises.
    AssetID footAsset;                      ///< Unlike the other identities, without names.
    std::string footAssetGoName;            ///< The name of the step effect's object once made.
    AssetID footAudioAsset;                 ///< Without names too.
    std::string footAudioName;              ///< The name of the step sound's object once made.
  };

  /// Everything that the actor's animation events start.
  struct ActorTriggersData {
    static void Describe(Vell::TypeBuilder<ActorTriggersData>& type);

    std::vector<TriggerEffect> effects;         ///< Effects that animation events start.
    std::vector<TriggerHalt> halts;             ///< Halts that animation events start.
    std::vector<TriggerSound> sounds;           ///< Sounds that animation events play.
    std::vector<CameraShakeData> cameraShakes;  ///< Camera shakes that animation events start.
    std::vector<CameraFOV> cameraFOVs;          ///< Changes of the field of view that animation events start.
    std::vector<SceneFade> sceneFades;          ///< Fades of the screen that animation events start.
    std::vector<FootStep> footsteps;            ///< The steps that animation events mark.
  };

  /// The flash of the actor when it is hit.
  struct ActorBlinkerData {
    static void Describe(Vell::TypeBuilder<ActorBlinkerData>& type);

    float blinkFadeIn = 0;    ///< Seconds over which the hit flash comes on.
    float blinkFadeHold = 0;  ///< Seconds that it stays.
    float blinkFadeOut = 0;   ///< Seconds over which it goes.
  };

  /// A named event at a point of a timeline.
  struct TimeLineData {
    static void Describe(Vell::TypeBuilder<TimeLineData>& type);

    std::string TimeLineEvent;    ///< The name of the timeline event.
    float NormalizedTime = 0;     ///< Where in the animation it falls, as a share of its length.
    std::string TimeLineBtnName;  ///< The name of the button that presents the row in a tool.
  };

  /// A point; kept for files that carry one, though no record holds it.
  struct Vector3Data {
    static void Describe(Vell::TypeBuilder<Vector3Data>& type);

    float x = 0;  ///< Along x.
    float y = 0;  ///< Along y.
    float z = 0;  ///< Along z.
  };

  static void Describe(Vell::TypeBuilder<PrefabDataConfig>& type);

  ActorControllerData actorController;     ///< The projectiles, hurts and quality levels.
  ActorTriggersData actorTriggers;         ///< What animation events start.
  ActorBlinkerData actorBlinker;           ///< The hit flash.
  std::vector<TimeLineData> TimeLineList;  ///< The timeline events.
};

}  // namespace Halcyra
