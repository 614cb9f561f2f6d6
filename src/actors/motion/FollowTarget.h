#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Callback.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Flies its object to a target along a straight path, raised by a jump arc, at a speed that follows a curve over
/// time. At the target it calls `complete` every frame until it is disabled, freed or sent elsewhere. A destroyed
/// target stops the flight where it is, without completion.
class FollowTarget final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<FollowTarget>& type);

  /// Starts a flight from where the object is to `target`, restarting both curves; `complete` replaces the last
  /// one and may be nil.
  void Follow(Vell::Transform* target, const Vell::Action& complete);

 private:
  void OnEnable() override { time = 0; }
  void OnDisable() override { complete = nullptr; }
  void OnUpdate() override;

  Vell::Ref<Vell::Transform> target;  ///< Where the object flies; none, or destroyed, holds it still.
  /// The factor of `speed` over seconds of flight; 1 throughout by default.
  Vell::AnimationCurve speedCurve = Vell::AnimationCurve::Constant(0, 1, 1);
  float speed = 1;  ///< Units per second at curve value 1.
  /// The factor of `jumpHeight` over seconds of flight; 0 throughout, a flat path, by default.
  Vell::AnimationCurve jumpCurve = Vell::AnimationCurve::Constant(0, 1, 0);
  float jumpHeight = 1;  ///< Units above the path at value 1.
  Vell::Action complete;
  Vell::Vector3 normalPosition;  ///< The point on the straight path.
  float time = 0;                ///< Seconds of scaled time since the flight began.
};

}  // namespace Halcyra
