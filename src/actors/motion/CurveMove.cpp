/*
 * Stores a start position, a per-axis distance and a duration, then on each update places the
 * object from those values and the curves at the current progress. A total time above 0 is what
 * marks a move as running, so ending one means setting it to 0. MoveTo works out the distances and
 * leaves the rest to Move.
 */
#include "actors/motion/CurveMove.h"

#include <cmath>

#include "engine/application/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

void CurveMove::MoveTo(const Vector3& target_local_pos, float total_time, const Action& move_end_callback) {
  const Vector3 gap = target_local_pos - GetTransform().LocalPosition();
  Move({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}, total_time, move_end_callback);
}

void CurveMove::Move(const Vector3& distance_unit, float total_time, const Action& move_end_callback) {
  startPos = GetTransform().LocalPosition();
  distanceUnit = distance_unit;
  totalTime = total_time;
  elapseTime = 0;
  moveEndCallback = move_end_callback;
}

void CurveMove::OnUpdate() {
  // A move given zero or negative time never starts, so its callback is not called; this also
  // keeps the division below valid.
  if (totalTime <= 0) return;
  elapseTime += Time::DeltaTime();
  const float progress = elapseTime / totalTime;
  Transform& transform = GetTransform();
  // Computed from the start rather than added to the last position, so frame errors don't build
  // up. With distance 4, time 2 and 0.5 elapsed, a straight curve gives 4 * 0.25 = 1 unit.
  transform.SetLocalPosition(startPos + Vector3(distanceUnit.x * elasticX.Evaluate(progress),
                                                distanceUnit.y * elasticY.Evaluate(progress),
                                                distanceUnit.z * elasticZ.Evaluate(progress)));
  if (elapseTime >= totalTime) {
    // Cleared before the callback, or a move started inside it would be wiped.
    elapseTime = 0;
    totalTime = 0;
    // A copy: the callback may start the next move, which replaces the stored one.
    const Ref<CurveMove> self = this;
    const Action callback = moveEndCallback;
    callback();
    // The callback may have destroyed this component, and its transform is still needed below.
    if (!self) return;
  }
  transform.SetLocalScale(Vector3::One * scale.Evaluate(progress));
}

void CurveMove::Describe(TypeBuilder<CurveMove>& type) {
  type.Field("elasticX", &CurveMove::elasticX)
      .Field("elasticY", &CurveMove::elasticY)
      .Field("elasticZ", &CurveMove::elasticZ)
      .Field("scale", &CurveMove::scale)
      .Field("startPos", &CurveMove::startPos)
      .Field("distanceUnit", &CurveMove::distanceUnit)
      .Field("elapseTime", &CurveMove::elapseTime)
      .Field("totalTime", &CurveMove::totalTime)
      .Method("MoveTo", &CurveMove::MoveTo, nullptr)
      .Method("Move", &CurveMove::Move, nullptr)
      .Method("IsMoveing", &CurveMove::IsMoveing)
      .Method("StopMove", &CurveMove::StopMove);
}

}  // namespace Halcyra
