/*
 * Holds the flight arithmetic that the projectile kinds share. It keeps no state: the caller owns
 * the straight-path point and passes it in again each frame.
 */
#include "actors/projectiles/Projectile.h"

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

constexpr float negligible = 1e-5F;

}  // namespace

float ProjectilePath::Progress(const Vector3& point, const Vector3& start, const Vector3& target) {
  const float whole = Vector3::Distance(target, start);
  // A target at the start point has been reached from the outset.
  if (whole <= negligible) return 1;
  // With the start at 0, the target at 10 and the point at 4, 6 of 10 units are left, which gives
  // 0.4.
  return 1 - Vector3::Distance(target, point) / whole;
}

bool ProjectilePath::Step(Vector3& point, const Vector3& start, const Vector3& target, float speed, float deltaTime,
                          const Bend& bend, Transform* flying) {
  const Vector3 gap = target - point;
  const float distance = gap.Magnitude();
  const Vector3 direction = distance > negligible ? gap / distance : Vector3::Zero;
  const float progress = Progress(point, start, target);
  const Vector3 step = direction * speed * deltaTime;
  // Compares squares: at speed 5 and a frame of 0.1 seconds the step is 0.5, so a gap of 0.4
  // arrives (0.16 against 0.25).
  if (distance * distance <= step.SqrMagnitude()) return true;
  point += step;
  if (!flying) return false;
  // The bend goes into this copy only; added to the point itself it would pile up frame after
  // frame.
  Vector3 shown = point;
  if (!Math::Approximately(bend.sidewaysMultiplier, 0)) {
    shown += Vector3::Cross(direction, Vector3::Up) * bend.sidewaysMultiplier * bend.sideways.Evaluate(progress);
  }
  if (!Math::Approximately(bend.upwardsMultiplier, 0)) {
    shown += Vector3::Up * bend.upwardsMultiplier * bend.upwards.Evaluate(progress);
  }
  flying->SetPosition(shown);
  flying->LookAt(target);
  return false;
}

void Projectile::Describe(TypeBuilder<Projectile>& type) { type.Method("Play", &Projectile::Play); }

}  // namespace Halcyra
