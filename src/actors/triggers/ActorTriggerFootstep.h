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

  Vell::Ref<Vell::Transform> footNode;
  Vell::Ref<Footprint> footprint;
  Vell::Ref<EffectControl> footsetpDust;  ///< A template, spawned through the pool.
  AssetID audioAsset;
};

}  // namespace Halcyra
