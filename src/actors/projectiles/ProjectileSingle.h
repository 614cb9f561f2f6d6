#pragma once

#include "actors/projectiles/Projectile.h"
#include "engine/base/AnimationCurve.h"

namespace Halcyra {

class EffectControl;

/// A projectile that is itself the flying object: it speeds up as it goes and may curve sideways and upwards. On
/// arrival it shows its hit effect, through the scripts when the scene has an `EventDispatcher`, by itself in a scene
/// without the game's start-up, and not at all otherwise.
class ProjectileSingle final : public Projectile {
 public:
  static void Describe(Vell::TypeBuilder<ProjectileSingle>& type);

  void Play(const Vell::Vector3& sourceScale, Vell::Transform* target, int layer, const Vell::Action& hited,
            const Vell::Action& complete) override;
  /// One frame of flight; nothing before `Play` or after completion.
  void Update();

  /// Units per second now: `speed` at launch, growing by `acceleration` each second of flight.
  float CurrentSpeed() const { return currentSpeed; }
  const Vell::Vector3& TargetPosition() const { return targetPosition; }

 private:
  void OnCreate() override;
  void OnUpdate() override { Update(); }
  void Arrive();
  void ShowHitEffect();

  float speed = 5;                                                             ///< Units per second at launch.
  float acceleration = 10;                                                     ///< Units per second added each second.
  Vell::AnimationCurve moveXCurve = Vell::AnimationCurve::Linear(0, 1, 1, 1);  ///< Sideways, over progress.
  float moveXMultiplier = 0;                     ///< Units to the side at curve value 1; 0 flies straight.
  Vell::AnimationCurve moveYCurve = moveXCurve;  ///< Upwards, over progress.
  float moveYMultiplier = 0;                     ///< Units upwards at curve value 1; 0 flies straight.
  Vell::Ref<EffectControl> hitEffect;            ///< A template shown on arrival; may be none.
  bool hitEffectWithRotation = true;  ///< Turns the hit effect as the projectile faced; false leaves it unturned.

  Vell::Vector3 sourceScale = Vell::Vector3::One;
  Vell::Ref<Vell::Transform> target;
  int layer = 0;
  Vell::Action hited;
  Vell::Action complete;
  Vell::Vector3 startPosition;
  Vell::Vector3 normalPosition;  ///< The point on the straight path.
  float currentSpeed = 0;
  Vell::Ref<EffectControl> effect;  ///< The projectile's own effect, restarted by each launch.
  Vell::Vector3 targetPosition;     ///< The last known target position; kept across pooled uses.
};

}  // namespace Halcyra
