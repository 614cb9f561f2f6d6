#pragma once

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// A magic circle under an actor, sized to a skill's area and retimed to last exactly the skill's duration.
class Fazhen final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<Fazhen>& type);

  /// Plays the circle's animation over `total_time` seconds. With an animator it starts `elapse_time` seconds in;
  /// without one, every legacy clip below is retimed and its default clip played from the start.
  void Play(float elapse_time, float total_time);
  /// Scales the circle to a size on the ground; the second component scales both y and z.
  void SetSize(const Vell::Vector2& size);
  /// Turns the circle to a world yaw in degrees, keeping its tilt.
  void SetRotateY(float angle);
  void SetInitSpeed(float speed) { initSpeed = speed; }

 private:
  void OnCreate() override;
  void PlayAnimator(Vell::Animator& animator, float elapseTime, float totalTime) const;
  void PlayClips(float totalTime);

  Vell::Vector2 originalSize;          ///< The circle's size at scale 1.
  Vell::Ref<Vell::Animator> animator;  ///< The circle's animator; none plays the legacy clips below instead.
  float originalSpeed = 1;             ///< The speed of the animator's current state when created.
  float originalTime = 0;              ///< The length in seconds of that state.
  float initSpeed = -1;                ///< The base speed of legacy clips; below 0 until first read.
};

}  // namespace Halcyra
