#pragma once

#include <vector>

#include "actors/triggers/ActorTriggerBase.h"
#include "assets/identity/AssetID.h"

namespace Halcyra {

class EffectControl;

/// Plays a pooled effect at the actor, at one of its nodes or at its target, attached or left in the world, at the
/// speed of the animation state that raised the event. Its stop event stops what it has spawned, even while the row
/// is disabled.
class ActorTriggerEffect final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerEffect>& type);

  /// The effect template spawned at each event; empty plays nothing, with a warning.
  const AssetID& EffectAsset() const { return effectAsset; }
  void SetEffectAsset(const AssetID& value) { effectAsset = value; }
  /// Whether it plays at the actor's target rather than at the node or the actor; with no target, nothing plays.
  bool PlayerAtTarget() const { return playAtTarget; }
  Vell::Transform* ReferenceNode() const { return referenceNode.Get(); }
  bool IsAttach() const { return isAttach; }
  bool IsRotation() const { return isRotation; }
  bool UseForwardDir() const { return useForwardDir; }
  /// The animation event that stops every instance this row has spawned, listened to from `Init` on.
  const std::string& StopEvent() const { return stopEvent; }
  bool PlayerAtPos() const { return playAtPos; }
  /// The instances it has spawned that have not yet finished.
  const std::vector<Vell::Ref<EffectControl>>& Effects() const { return effects; }

  void Init(ActorTriggers& owner, AnimatorEventDispatcher& dispatcher, const IActorTarget& provider) override;
  void Destroy() override;
  /// Begins the fade-out of every instance it has spawned.
  void StopEffects();

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;

  static Vell::Task SpawnAndPlay(std::weak_ptr<ActorTriggerEffect> row, AssetID asset,
                                 Vell::Ref<Vell::Transform> source, Vell::Ref<Vell::Transform> reference,
                                 Vell::Ref<Vell::Transform> deliverer, float speed);
  void Place(Vell::Transform& instance, Vell::Transform& reference, const Vell::Transform& deliverer) const;
  void Start(EffectControl& effect, float speed);

  AssetID effectAsset;                       ///< The effect template spawned at each event; empty plays nothing.
  bool playAtTarget = false;                 ///< Plays at the actor's target; with no target, nothing plays.
  Vell::Ref<Vell::Transform> referenceNode;  ///< Where it plays, instead of the actor.
  bool isAttach = false;                     ///< Parented to the place, which it follows.
  bool isRotation = false;                   ///< Attached, it faces from the actor's node to the place.
  bool useForwardDir = false;                ///< Carried for the authoring tool.
  std::string stopEvent;                     ///< The animation event that stops what this row has spawned.
  bool playAtPos = false;                    ///< Carried for the authoring tool.
  std::shared_ptr<SignalHandle> stopHandle;
  std::vector<Vell::Ref<EffectControl>> effects;
};

}  // namespace Halcyra
