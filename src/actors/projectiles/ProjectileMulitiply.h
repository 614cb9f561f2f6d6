#pragma once

#include <memory>
#include <vector>

#include "actors/projectiles/Projectile.h"
#include "engine/base/AnimationCurve.h"

namespace Halcyra {

class EffectControl;

/// One flight of a `ProjectileMulitiply`: a pooled effect that starts after its delay and flies to the target, with a
/// speed and a sideways and upward bend that follow curves over progress.
class ProjectileObject {
 public:
  static void Describe(Vell::TypeBuilder<ProjectileObject>& type);

  /// Waits for the delay from a start point.
  void Play(const Vell::Vector3& sourceScale, const Vell::Vector3& position, int layer);
  /// One frame of flight towards a target position; nothing unless playing.
  void Update(const Vell::Vector3& targetPosition);
  /// Ends a flight at once: its effect fades out and frees itself.
  void Abort();

  /// Whether the flight is under way: from `Play`, through its delay, until it arrives or is aborted.
  bool Playing() const { return playing; }
  /// The flying effect; null before the delay, after it finished, or when it could not be made.
  Vell::Ref<EffectControl> Effect() const { return effect ? *effect : nullptr; }

  Vell::Ref<EffectControl> effectPrefab;                                       ///< The flying effect's template.
  float delay = 0;                                                             ///< Seconds before the flight starts.
  float speedBase = 5;                                                         ///< Units per second.
  Vell::AnimationCurve speedCurve = Vell::AnimationCurve::Linear(0, 1, 1, 1);  ///< Over progress.
  float speedMultiplier = 5;                     ///< Units per second added at curve value 1.
  Vell::AnimationCurve moveXCurve = speedCurve;  ///< Sideways, over progress.
  float moveXMultiplier = 1;                     ///< Units to the side at curve value 1; 0 flies straight.
  Vell::AnimationCurve moveYCurve = speedCurve;  ///< Upwards, over progress.
  float moveYMultiplier = 1;                     ///< Units upwards at curve value 1; 0 flies straight.
  Vell::Vector3 targetOffset;                    ///< Added to the target position.
  Vell::Ref<EffectControl> hitEffect;            ///< A template shown on arrival; may be none.

 private:
  void Start();
  void Arrive(const Vell::Vector3& target);

  Vell::Vector3 sourceScale = Vell::Vector3::One;
  float delayTime = 0;  ///< Seconds of delay left.
  int layer = 0;
  /// Shared with the effect's finish callback, which empties it when the pool takes the effect back.
  std::shared_ptr<Vell::Ref<EffectControl>> effect;
  Vell::Vector3 startPosition;
  Vell::Vector3 normalPosition;  ///< The point on the straight path.
  bool playing = false;
  bool started = false;
};

/// A projectile of several independent flights. It reports the hit when the first flight arrives and completes when
/// the last has; a launch while it is still busy only completes that launch at once.
class ProjectileMulitiply final : public Projectile {
 public:
  static void Describe(Vell::TypeBuilder<ProjectileMulitiply>& type);

  void Play(const Vell::Vector3& sourceScale, Vell::Transform* target, int layer, const Vell::Action& hited,
            const Vell::Action& complete) override;

  /// The flights that each launch starts together, each with its own delay, speed and bend.
  const std::vector<ProjectileObject>& Flights() const { return projectileObjects; }
  const Vell::Vector3& TargetPosition() const { return targetPosition; }

 private:
  void OnUpdate() override;
  /// A pooled or disabled projectile lets its flights fade out and forgets its launch, so that the next one flies.
  void OnDisable() override;

  std::vector<ProjectileObject> projectileObjects;  ///< The flights that each launch starts together.
  Vell::Ref<Vell::Transform> target;
  Vell::Vector3 targetPosition;  ///< The last known target position; kept across pooled uses.
  Vell::Action hited;
  Vell::Action complete;
};

}  // namespace Halcyra
