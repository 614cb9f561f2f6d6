/*
 * Runs one tween's clock and turns it into calls of the setter and the callbacks. `Advance` adds
 * up the seconds, takes off the delay and finds the share of the current loop, which `MoveTo`
 * eases and shows. A natural end and a call of `Complete` share the same last move, which kills
 * the tween before the completion callback runs.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

TweenHandle Tween::SetEase(Ease value) {
  ease = value;
  return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
  delay = seconds > 0 ? seconds : 0;
  return shared_from_this();
}

TweenHandle Tween::SetLoops(int count, LoopKind kind) {
  loops = count < 0 ? Endless : std::max(count, 1);
  loopKind = kind;
  return shared_from_this();
}

TweenHandle Tween::SetUnscaled(bool value) {
  unscaled = value;
  return shared_from_this();
}

TweenHandle Tween::SetTarget(const Ref<Object>& value) {
  target = value;
  return shared_from_this();
}

TweenHandle Tween::OnUpdate(Action callback) {
  if (!ended) onUpdate = std::move(callback);
  return shared_from_this();
}

TweenHandle Tween::OnComplete(Action callback) {
  if (!ended) onComplete = std::move(callback);
  return shared_from_this();
}

void Tween::Kill() {
  // A callback may hold the last handle of its own tween.
  const TweenHandle self = shared_from_this();
  ended = true;
  onUpdate = nullptr;
  onComplete = nullptr;
  ReleaseAccessors();
}

void Tween::Complete() {
  // The flag stops a callback of the last move from completing the tween a second time.
  if (!IsActive() || completing) return;
  completing = true;
  // With 2 yoyo loops the last one has index 1 and runs backwards, so the final value is the
  // start.
  MoveTo(loops != Endless && RunsBackwards(loops - 1) ? 0 : 1, true);
}

void Tween::Advance(float scaledSeconds, float unscaledSeconds) {
  // A tween that has lost its target is not yet marked as ended; killing it lets the list drop it.
  if (!IsActive()) return Kill();
  if (paused) return;

  const float seconds = unscaled ? unscaledSeconds : scaledSeconds;
  if (seconds == 0 && duration > 0) return;
  elapsed += seconds;
  const double time = elapsed - delay;
  if (time < 0) return;
  if (loops != Endless && time >= static_cast<double>(duration) * loops) return Complete();
  // Only an endless tween gets here with no duration, and the division below needs one.
  if (duration == 0) return MoveTo(1, false);

  double loop = 0;
  // With duration 2, time 2.5 gives loop 1 and share 0.25; a yoyo then moves to 0.75.
  const auto share = static_cast<float>(std::modf(time / duration, &loop));
  MoveTo(RunsBackwards(loop) ? 1 - share : share, false);
}

bool Tween::RunsBackwards(double loop) const { return loopKind == LoopKind::Yoyo && std::fmod(loop, 2) == 1; }

void Tween::MoveTo(float timeShare, bool isLast) {
  const TweenHandle self = shared_from_this();
  const bool succeeded = Guarded([&] {
    if (!std::exchange(started, true)) ReadStart();
    Show(Eased(ease, timeShare));
    onUpdate();
    if (!isLast) return;
    // `Kill` clears the callback, so it is taken out first.
    const Action finish = onComplete.Take();
    Kill();
    finish();
  });
  if (!succeeded) Kill();
}

void Tween::Describe(TypeBuilder<Tween>& type) {
  type.Constant("Endless", Endless)
      .Method("SetEase", &Tween::SetEase)
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetLoops", &Tween::SetLoops, LoopKind::Restart)
      .Method("SetUnscaled", &Tween::SetUnscaled, true)
      .Method("SetTarget", &Tween::SetTarget)
      .Method("OnUpdate", &Tween::OnUpdate)
      .Method("OnComplete", &Tween::OnComplete)
      .Property("IsActive", &Tween::IsActive)
      .Property("IsPlaying", &Tween::IsPlaying)
      .Property("Duration", &Tween::Duration)
      .Property("Target", &Tween::Target)
      .Method("Pause", &Tween::Pause)
      .Method("Resume", &Tween::Resume)
      .Method("Kill", &Tween::Kill)
      .Method("Complete", &Tween::Complete);
}

}  // namespace Vell
