#pragma once

#include "actors/triggers/ActorTriggerBase.h"
#include "assets/identity/AssetID.h"

namespace Halcyra {

/// Plays a sound at the actor. The main role's always play; other actors' start only while at most one such sound
/// plays, so that a crowd does not drown the scene.
class ActorTriggerSound final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerSound>& type);

  const AssetID& AudioAsset() const { return audioAsset; }
  void SetAudioAsset(const AssetID& value) { audioAsset = value; }
  /// How many sounds of actors other than the main role play, counted from their start.
  static int CurSoundCount();

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;
  /// Whether the source's actor controller says it is the player's own; without a controller it is not.
  static bool IsMainRole(const Vell::Transform* source);
  static Vell::Task LoadAndPlay(AssetID asset, Vell::Ref<Vell::Transform> source);

  AssetID audioAsset;  ///< The sound played at the actor at each event; empty for none.
};

}  // namespace Halcyra
