#pragma once

#include <memory>
#include <vector>

#include "actors/triggers/ActorTriggerBase.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

class ActorTriggerCameraFOV;
class ActorTriggerCameraShake;
class ActorTriggerEffect;
class ActorTriggerFootstep;
class ActorTriggerHalt;
class ActorTriggerSceneFade;
class ActorTriggerSound;

/// Turns an actor's animation events into presentation, one authored row per reaction: effects, hit-stop halts,
/// sounds, scene tints, footsteps, and camera shake and field-of-view settings. It sits on the animator's object and
/// listens to that object's event dispatcher; the actor controller sets its target and switches the kinds for the
/// scripts. Switching it off or destroying it ends its halts and scene fades, so no slowed time or tint outlives it.
class ActorTriggers final : public Vell::Behaviour, public IActorTarget {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggers>& type);

  template <class Row>
  using Rows = std::vector<std::shared_ptr<Row>>;

  const Rows<ActorTriggerEffect>& Effects() const { return effects; }
  const Rows<ActorTriggerHalt>& Halts() const { return halts; }
  const Rows<ActorTriggerSound>& Sounds() const { return sounds; }
  const Rows<ActorTriggerCameraShake>& CameraShakes() const { return cameraShakes; }
  const Rows<ActorTriggerCameraFOV>& CameraFOVs() const { return cameraFOVs; }
  const Rows<ActorTriggerSceneFade>& SceneFades() const { return sceneFades; }
  const Rows<ActorTriggerFootstep>& FootSteps() const { return footsteps; }
  /// The animator beside it, whose events the rows answer; found when the component is made.
  Vell::Animator* GetAnimator() const;

  // Each switch sets the `Enalbed` flag of every row of its kind, but only when it changes the switch.
  /// Whether the effect rows answer their events; a change sets the `Enalbed` flag of every effect row.
  bool EnableEffect() const { return enableEffect; }
  void SetEnableEffect(bool value);
  bool EnableHalt() const { return enableHalt; }
  void SetEnableHalt(bool value);
  bool EnableCameraShake() const { return enableCameraShake; }
  void SetEnableCameraShake(bool value);
  bool EnableCameraFOV() const { return enableCamera; }
  void SetEnableCameraFOV(bool value);
  bool EnableSceneFade() const { return enableSceneFade; }
  void SetEnableSceneFade(bool value);
  bool EnableFootsteps() const { return enableFootsteps; }
  void SetEnableFootsteps(bool value);

  /// What the actor aims at; the rows read it at each event.
  Vell::Transform* Target() const override { return target.Get(); }
  void SetTarget(Vell::Transform* value) { target = value; }

  /// Begins the fade-out of every effect that its rows have spawned.
  void StopEffects();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Ends what must not outlive a running owner.
  void EndHaltsAndFades();

  Rows<ActorTriggerEffect> effects;            ///< The effect rows, each playing an effect at its event.
  Rows<ActorTriggerHalt> halts;                ///< The hit-stop rows, each slowing the game at its event.
  Rows<ActorTriggerSound> sounds;              ///< The sound rows, each playing a sound at its event.
  Rows<ActorTriggerCameraShake> cameraShakes;  ///< The camera-shake rows.
  Rows<ActorTriggerCameraFOV> cameraFOVs;      ///< The field-of-view rows.
  Rows<ActorTriggerSceneFade> sceneFades;      ///< The scene-tint rows, each tinting the scenery at its event.
  Rows<ActorTriggerFootstep> footsteps;        ///< The footstep rows: sound, dust and footprint at each step.
  Vell::Ref<Vell::Animator> animator;
  bool enableEffect = true;  ///< Whether the effect rows answer their events.
  /// Whether the hit-stop rows answer their events; as stored, applied to them when the component is made.
  bool enableHalt = true;
  /// Whether the camera-shake rows answer their events; as stored, applied to them when the component is made.
  bool enableCameraShake = true;
  /// Whether the field-of-view rows answer their events; as stored, applied to them when the component is made.
  bool enableCamera = true;
  /// Whether the scene-tint rows answer their events; as stored, applied to them when the component is made.
  /// Switching it off ends a running tint.
  bool enableSceneFade = true;
  bool enableFootsteps = true;  ///< Whether the footstep rows answer their events.
  Vell::Ref<Vell::Transform> target;
};

}  // namespace Halcyra
