#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class AnimationCurve;
}

namespace Halcyra {

/// A skill's projectile, on the root of its template. It flies to its target on its own and reports the hit, then
/// its completion; the launcher frees it in the completion.
class Projectile : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Projectile>& type);

  /// Launches from where the object stands. Without a target it flies to the last target position of this instance.
  /// The hit effect takes `sourceScale` and `layer`.
  virtual void Play(const Vell::Vector3& sourceScale, Vell::Transform* target, int layer, const Vell::Action& hited,
                    const Vell::Action& complete) = 0;
};

/// The way along a flight: a point that runs straight from the start to the target, and the shown place, which curves
/// sideways and upwards by progress.
struct ProjectilePath {
  /// What the shown place adds to the straight path; a multiplier of about 0 adds nothing.
  struct Bend {
    const Vell::AnimationCurve& sideways;
    float sidewaysMultiplier;
    const Vell::AnimationCurve& upwards;
    float upwardsMultiplier;
  };

  /// From 0 at the start to 1 at the target, by the distance left; below 0 while the target moves away.
  static float Progress(const Vell::Vector3& point, const Vell::Vector3& start, const Vell::Vector3& target);
  /// Moves `point` towards the target at `speed` for the frame and puts `flying`, if any, at the shown place, facing
  /// the target. True, with nothing moved, when this frame's step reaches the target.
  static bool Step(Vell::Vector3& point, const Vell::Vector3& start, const Vell::Vector3& target, float speed,
                   float deltaTime, const Bend& bend, Vell::Transform* flying);
};

}  // namespace Halcyra
