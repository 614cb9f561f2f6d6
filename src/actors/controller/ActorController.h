#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/identity/AssetID.h"
#include "engine/base/Callback.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
class Collider;
}  // namespace Vell

namespace Halcyra {

class ActorBlinker;
class ActorTriggers;

/// Where a hurt or hit effect is anchored.
enum class HurtPositionEnum : int32_t {
  Root = 0,       ///< At the `root` transform that the call passes.
  HurtPoint = 1,  ///< At the `hurtPoint` transform that the call passes.
};

/// How a hurt or hit effect is turned.
enum class HurtRotationEnum : int32_t {
  Target = 0,        ///< As the anchor is turned.
  HitDirection = 1,  ///< Level, facing from the controller towards the anchor.
};

/// The projectile that a skill action launches, as a row of the actor's template.
struct ProjectileData {
  static void Describe(Vell::TypeBuilder<ProjectileData>& type);

  std::string Action;                                      ///< The skill action the row answers, compared exactly.
  HurtPositionEnum HurtPosition = HurtPositionEnum::Root;  ///< Carried; the projectile does not use it.
  AssetID Projectile;                                      ///< The template, whose root has a `Projectile`.
  Vell::Ref<Vell::Transform> FromPosition;                 ///< The launch node; none launches from the controller.
};

/// What a skill action shows on the actor it hurts, as a row of the actor's template.
struct HurtData {
  static void Describe(Vell::TypeBuilder<HurtData>& type);

  std::string Action;                                        ///< The skill action the row answers, compared exactly.
  AssetID HurtEffect;                                        ///< Played once per hurt; may be empty.
  HurtPositionEnum HurtPosition = HurtPositionEnum::Root;    ///< The anchor of the hurt and the hit effects.
  HurtRotationEnum HurtRotation = HurtRotationEnum::Target;  ///< How the hurt and the hit effects are turned.
  int HitCount = 0;                                          ///< Hits the action deals.
  std::string HitInterval;  ///< Seconds after each hit, one decimal number per hit, separated by "|".
  AssetID HitEffect;        ///< Played at each hit, placed as the hurt effect is; may be empty.
  HurtPositionEnum HitPosition = HurtPositionEnum::Root;    ///< Carried, not read.
  HurtRotationEnum HitRotation = HurtRotationEnum::Target;  ///< Carried, not read.
};

/// The scripts' handle on an actor's combat presentation, on the actor's root. The scripts decide what happens in a
/// fight; this shows it: the projectile of a skill action, the hurt effect and the timed hits it deals to this actor,
/// the shares of a hurt, and the effect of being hurt. Every presentation runs in its own task and always answers its
/// callback, also when its row is missing or has nothing to show. A presentation whose controller is destroyed ends
/// without further callbacks.
///
/// It also forwards the switches and the target of the actor's animation-event triggers, when it has them.
class ActorController final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<ActorController>& type);

  using ShareCallback = Vell::Callback<void(float)>;

  const std::vector<ProjectileData>& Projectiles() const { return projectiles; }
  const std::vector<HurtData>& Hurts() const { return hurts; }

  /// Whether this is the player's own actor. Changing it moves the area collider's object to the `MainRole` layer,
  /// or back to the default layer.
  bool IsMainRole() const { return isMainRole; }
  void SetIsMainRole(bool value);

  /// The actor's current target; the animation-event triggers aim at it too.
  Vell::Transform* Target() const { return target.Get(); }
  void SetTarget(Vell::Transform* value);

  // Switch kinds of the animation-event triggers on or off; nothing without triggers.
  /// Switches the effect triggers of the actor's animation events on or off; nothing without triggers.
  void EnableEffect(bool value);
  /// Switches the hit-stop triggers of the actor's animation events on or off; nothing without triggers.
  void EnableHalt(bool value);
  /// Switches the camera-shake triggers of the actor's animation events on or off; nothing without triggers.
  void EnableCameraShake(bool value);
  /// Switches the field-of-view triggers of the actor's animation events on or off; nothing without triggers.
  void EnableCameraFOV(bool value);
  /// Switches the scene-tint triggers of the actor's animation events on or off, ending a running tint; nothing
  /// without triggers.
  void EnableSceneFade(bool value);
  /// Switches the footstep triggers of the actor's animation events on or off; nothing without triggers.
  void EnableFootsteps(bool value);
  /// Stops the live effects of the triggers.
  void StopEffects();
  /// Kept for the scripts; it shows nothing.
  void Blink() {}

  /// Launches the projectile of a skill action at `hurtPoint` and calls `hited`, if given, once when it hits: at once
  /// without a row, after half a second of game time while the triggers' effects are switched off, and also when the
  /// projectile fails to spawn. `root` is not used.
  void PlayProjectile(const std::string& action, Vell::Transform* root, Vell::Transform* hurtPoint,
                      const Vell::Action& hited);
  /// Shows the hurt effect and the timed hit effects of a skill action on this actor, and calls `perHit` at each hit,
  /// or once in all when there are no hits. Throws when `perHit` is null.
  void PlayHurtShow(const std::string& skillAction, Vell::Transform* root, Vell::Transform* hurtPoint,
                    const Vell::Action& perHit);
  /// Calls `perHit` at each hit of a skill action, timed as the hit effects are, with a random share of the whole
  /// hurt; the shares add up to 1. Once with 1 when there are no hits. Throws when `perHit` is null.
  void PlayHurt(const std::string& skillAction, const ShareCallback& perHit);
  /// Plays the be-hurt effect at its anchor, or parented to it. It ends with the actor's object.
  void PlayBeHurt();

  AssetID beHurtEffecct;                      ///< The effect of being hurt; may be empty.
  Vell::Ref<Vell::Transform> beHurtPosition;  ///< Its anchor; none means this object.
  bool beHurtAttach = false;                  ///< Parents the effect under its anchor.

 private:
  void OnCreate() override;

  const ProjectileData* FindProjectile(const std::string& action) const;
  const HurtData* FindHurt(const std::string& action) const;
  /// The triggers' `EnableEffect`; true without triggers.
  bool EffectsSwitchedOn() const;

  /// The projectile of each skill action: the first row of the action that names a template counts, and an action
  /// without one hits at once.
  std::vector<ProjectileData> projectiles;
  /// What each skill action shows on this actor when it hurts it, the first row of an action counting.
  std::vector<HurtData> hurts;
  Vell::Ref<Vell::Collider> areaCollider;  ///< Its object's layer follows `isMainRole`.
  Vell::Ref<ActorBlinker> actorBlinker;    ///< Looked up when created.
  Vell::Ref<ActorTriggers> actorTriggers;  ///< The animation-event triggers, looked up when created.
  bool isMainRole = true;
  Vell::Ref<Vell::Transform> target;
  Vell::Ref<Vell::Animator> animator;  ///< Looked up when created.
  float speed = 0;                     ///< Authored; not read.
};

}  // namespace Halcyra
