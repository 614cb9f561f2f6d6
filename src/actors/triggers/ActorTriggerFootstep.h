#pragma once

#include "actors/triggers/ActorTriggerBase.h"
#include "assets/identity/AssetID.h"

namespace Halcyra {

class EffectControl;
class Footprint;

/// A step: a sound at the foot, a puff of dust there, and a footprint on the walkable ground below it.
class ActorTriggerFootstep final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerFootstep>& type);

  Vell::Transform* FootNode() const { return footNode.Get(); }
  Footprint* FootPrint() const;
  EffectControl* FootStepDust() const;
  const AssetID& AudioAsset() const { return audioAsset; }
  void SetAudioAsset(const AssetID& value) { audioAsset = value; }

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;
  void StampFootprint(const Vell::Transform& foot, const Vell::Transform& source) const;

  /// The foot: where the sound, the dust and the footprint go; none plays the sound at the actor and shows nothing.
  Vell::Ref<Vell::Transform> footNode;
  /// The kind of footprint stamped below the foot; none, or one without a material, stamps nothing.
  Vell::Ref<Footprint> footprint;
  Vell::Ref<EffectControl> footsetpDust;  ///< A template, spawned through the pool.
  AssetID audioAsset;                     ///< The sound of the step, played at the foot; empty for silence.
};

}  // namespace Halcyra
