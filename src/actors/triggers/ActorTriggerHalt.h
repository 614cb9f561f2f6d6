#pragma once

#include "actors/triggers/ActorTriggerBase.h"

namespace Halcyra {

/// Hit-stop: its event slows the whole game to `slowDown` for `haltTime` seconds of real time.
class ActorTriggerHalt final : public ActorTriggerBase {
 public:
  static void Describe(Vell::TypeBuilder<ActorTriggerHalt>& type);

  float HaltTime() const { return haltTime; }
  float SlowDown() const { return slowDown; }
  /// Real seconds left of the running halt; −1 when none runs.
  float LeftTime() const { return leftTime; }

  /// A running halt counts down even while the row is disabled, so that switching the kind off never leaves the game
  /// slowed.
  void Update() override { UpdateTrigger(); }
  void UpdateTrigger() override;
  /// Time scale 1 and no halt running.
  void Reset();

 private:
  void OnEventTriggered(Vell::Transform* source, Vell::Transform* target,
                        const Vell::AnimatorStateInfo& state) override;

  float haltTime = 0;  ///< Real seconds; 0 or less halts nothing.
  float slowDown = 0;  ///< The time scale during the halt; 0 freezes the game.
  float leftTime = -1;
};

}  // namespace Halcyra
