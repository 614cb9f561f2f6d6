/*
 * Owns an actor's trigger rows, one list for each kind, and drives them through their life.
 * OnCreate connects every row to the object's event dispatcher, after which events reach the rows
 * from there and not through this class. OnUpdate gives them their frame time, and the SetEnable
 * methods pass a switch on to a whole list. Halts and scene fades change state beyond the actor,
 * the time scale and the scenery, so they are also ended when the component is disabled or
 * destroyed.
 */
#include "actors/triggers/ActorTriggers.h"

#include "actors/animation/AnimatorEventDispatcher.h"
#include "actors/triggers/ActorTriggerCamera.h"
#include "actors/triggers/ActorTriggerEffect.h"
#include "actors/triggers/ActorTriggerFootstep.h"
#include "actors/triggers/ActorTriggerHalt.h"
#include "actors/triggers/ActorTriggerSceneFade.h"
#include "actors/triggers/ActorTriggerSound.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

// The owner is passed twice, as the owner and as the provider of the target, so a change made
// through SetTarget needs no new Init. Null entries in a list are skipped, here and in the other
// loops.
template <class Row>
void InitRows(const ActorTriggers::Rows<Row>& rows, ActorTriggers& owner, AnimatorEventDispatcher& dispatcher) {
  for (const std::shared_ptr<Row>& row : rows) {
    if (row) row->Init(owner, dispatcher, owner);
  }
}

template <class Row>
void SetRowsEnabled(const ActorTriggers::Rows<Row>& rows, bool value) {
  for (const std::shared_ptr<Row>& row : rows) {
    if (row) row->SetEnabled(value);
  }
}

// The flag is a reference to the owner's own field. When the value does not change, the rows are
// left untouched, so a row's own enabled state survives a repeated call.
template <class Row>
void SetSwitch(bool& flag, bool value, const ActorTriggers::Rows<Row>& rows) {
  if (flag == value) return;
  flag = value;
  SetRowsEnabled(rows, value);
}

// The copied list also shares ownership of its rows, so a row dropped from the owner during the
// loop stays alive until the loop ends. Update is called whether or not the row is enabled;
// ActorTriggerHalt relies on that to finish its countdown while switched off.
template <class Row>
void UpdateRows(const ActorTriggers::Rows<Row>& rows) {
  // A copy: a row's work may reach scripts that change the owner.
  const ActorTriggers::Rows<Row> updating = rows;
  for (const std::shared_ptr<Row>& row : updating) {
    if (row) row->Update();
  }
}

}  // namespace

Animator* ActorTriggers::GetAnimator() const { return animator.Get(); }

void ActorTriggers::OnCreate() {
  GameObject& object = GetGameObject();
  animator = object.GetComponent<Animator>();
  // Added when absent, because Init of every row needs a dispatcher to listen to.
  AnimatorEventDispatcher& dispatcher = object.GetOrAddComponent<AnimatorEventDispatcher>();
  InitRows(effects, *this, dispatcher);
  InitRows(halts, *this, dispatcher);
  // Calls SetRowsEnabled directly, because SetSwitch compares with the flag, which already holds
  // this value, and would return without reaching the rows. The same goes for the other switches
  // applied below, each after the Init of its rows.
  SetRowsEnabled(halts, enableHalt);
  InitRows(sounds, *this, dispatcher);
  InitRows(cameraShakes, *this, dispatcher);
  SetRowsEnabled(cameraShakes, enableCameraShake);
  InitRows(cameraFOVs, *this, dispatcher);
  SetRowsEnabled(cameraFOVs, enableCamera);
  InitRows(sceneFades, *this, dispatcher);
  SetRowsEnabled(sceneFades, enableSceneFade);
  InitRows(footsteps, *this, dispatcher);
}

void ActorTriggers::OnUpdate() {
  UpdateRows(cameraFOVs);
  UpdateRows(sceneFades);
  UpdateRows(effects);
  UpdateRows(halts);
  UpdateRows(sounds);
  UpdateRows(cameraShakes);
  UpdateRows(footsteps);
}

// Both kinds count down only in OnUpdate, so they are ended here rather than left to run out.
void ActorTriggers::OnDisable() { EndHaltsAndFades(); }

// After an OnDisable this only sets the time scale to 1 again, as EndFade returns when no fade
// runs.
void ActorTriggers::OnDestroy() { EndHaltsAndFades(); }

void ActorTriggers::EndHaltsAndFades() {
  // Every halt row resets the time scale, running or not: a deliberate safety net for the whole game.
  for (const std::shared_ptr<ActorTriggerHalt>& halt : halts) {
    if (halt) halt->Reset();
  }
  for (const std::shared_ptr<ActorTriggerSceneFade>& fade : sceneFades) {
    if (fade) fade->EndFade();
  }
}

// Stops no instance that is already playing; StopEffects does that.
void ActorTriggers::SetEnableEffect(bool value) { SetSwitch(enableEffect, value, effects); }

// Needs no reset of its own, unlike the scene fade: a running halt keeps counting while disabled
// and restores the time scale itself.
void ActorTriggers::SetEnableHalt(bool value) { SetSwitch(enableHalt, value, halts); }

void ActorTriggers::SetEnableCameraShake(bool value) { SetSwitch(enableCameraShake, value, cameraShakes); }

void ActorTriggers::SetEnableCameraFOV(bool value) { SetSwitch(enableCamera, value, cameraFOVs); }

void ActorTriggers::SetEnableSceneFade(bool value) {
  // Disabled first, then ended. The loop below also runs when the switch was already off, where
  // EndFade finds nothing to do.
  SetSwitch(enableSceneFade, value, sceneFades);
  // A switched-off fade would hold its tint, and the process-wide fade with it, until switched on again.
  if (!value) {
    for (const std::shared_ptr<ActorTriggerSceneFade>& fade : sceneFades) {
      if (fade) fade->EndFade();
    }
  }
}

void ActorTriggers::SetEnableFootsteps(bool value) { SetSwitch(enableFootsteps, value, footsteps); }

void ActorTriggers::StopEffects() {
  for (const std::shared_ptr<ActorTriggerEffect>& effect : effects) {
    if (effect) effect->StopEffects();
  }
}

void ActorTriggers::Describe(TypeBuilder<ActorTriggers>& type) {
  using Self = ActorTriggers;
  // Animator is declared as required because OnCreate only fetches it, whereas it adds a missing
  // dispatcher itself. The strings are the names that reflection exposes, and some differ from the
  // members: the property EnableCameraFOV works on the field enableCamera. Properties given a
  // setter go through the SetEnable methods, so a change made by reflection reaches the rows too,
  // while the Field entries bind the members directly.
  type.Requires<Animator>()
      .Field("effects", &Self::effects)
      .Field("halts", &Self::halts)
      .Field("sounds", &Self::sounds)
      .Field("cameraShakes", &Self::cameraShakes)
      .Field("cameraFOVs", &Self::cameraFOVs)
      .Field("sceneFades", &Self::sceneFades)
      .Field("footsteps", &Self::footsteps)
      .Field("enableEffect", &Self::enableEffect)
      .Field("enableHalt", &Self::enableHalt)
      .Field("enableCameraShake", &Self::enableCameraShake)
      .Field("enableCamera", &Self::enableCamera)
      .Field("enableSceneFade", &Self::enableSceneFade)
      .Field("enableFootsteps", &Self::enableFootsteps)
      .Field("target", &Self::target)
      .Property("Effects", &Self::Effects)
      .Property("Halts", &Self::Halts)
      .Property("Sounds", &Self::Sounds)
      .Property("CameraShakes", &Self::CameraShakes)
      .Property("CameraFOVs", &Self::CameraFOVs)
      .Property("SceneFades", &Self::SceneFades)
      .Property("FootSteps", &Self::FootSteps)
      .Property("animator", &Self::GetAnimator)
      .Property("EnableEffect", &Self::EnableEffect, &Self::SetEnableEffect)
      .Property("EnableHalt", &Self::EnableHalt, &Self::SetEnableHalt)
      .Property("EnableCameraShake", &Self::EnableCameraShake, &Self::SetEnableCameraShake)
      .Property("EnableCameraFOV", &Self::EnableCameraFOV, &Self::SetEnableCameraFOV)
      .Property("EnableSceneFade", &Self::EnableSceneFade, &Self::SetEnableSceneFade)
      .Property("EnableFootsteps", &Self::EnableFootsteps, &Self::SetEnableFootsteps)
      .Property("Target", &Self::Target, &Self::SetTarget)
      .Method("StopEffects", &Self::StopEffects);
}

}  // namespace Halcyra
