#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Callback.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Moves its object locally by a distance per axis over a time, each axis shaped by its own curve over progress, and
/// scales it uniformly by another curve. Progress is not clamped: the last frame samples the curves past 1.
class CurveMove final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CurveMove>& type);

  /// Moves by the absolute distance to the target on each axis, so always towards the positive side.
  void MoveTo(const Vell::Vector3& target_local_pos, float total_time, const Vell::Action& move_end_callback);
  /// Starts from the current local position; replaces a running move. The callback runs at the end and stays stored.
  void Move(const Vell::Vector3& distance_unit, float total_time, const Vell::Action& move_end_callback);
  /// Whether a move runs: from `Move` or `MoveTo` until it ends or `StopMove`.
  bool IsMoveing() const { return totalTime > 0; }
  /// Ends the move where the object is, without the callback.
  void StopMove() { totalTime = 0; }

 private:
  void OnUpdate() override;

  /// The share of the x distance covered over progress, 0 at the start to 1 at the end; straight by default.
  Vell::AnimationCurve elasticX = Vell::AnimationCurve::Linear(0, 0, 1, 1);
  Vell::AnimationCurve elasticY = elasticX;  ///< The share of the y distance covered over progress.
  Vell::AnimationCurve elasticZ = elasticX;  ///< The share of the z distance covered over progress.
  Vell::AnimationCurve scale = elasticX;     ///< The uniform local scale over progress.
  Vell::Vector3 startPos;                    ///< The local position at the start of the move.
  Vell::Vector3 distanceUnit;                ///< Local units to move on each axis, scaled by that axis's curve.
  float elapseTime = 0;                      ///< Seconds of scaled time since the start.
  float totalTime = 0;                       ///< Seconds of the move; it runs while this is above 0.
  Vell::Action moveEndCallback;
};

}  // namespace Halcyra
