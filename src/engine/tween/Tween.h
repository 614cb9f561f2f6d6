#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/object/Object.h"
#include "engine/tasks/Waitable.h"
#include "engine/tween/Ease.h"

namespace Vell {

class Tween;

/// Keeps a tween at hand. A tween runs whether or not anybody holds one.
using TweenHandle = std::shared_ptr<Tween>;

/// How a tween goes from one loop to the next.
enum class LoopKind {
  Restart,  ///< It jumps back to the start.
  Yoyo,     ///< Every second loop runs backwards.
};

/// A value on its way to another. `Tweens::To` makes one; it first moves after the next updates. The setters chain.
/// An exception from one of its callbacks is logged and kills it.
class Tween : public Waitable, public std::enable_shared_from_this<Tween> {
 public:
  /// The loop count of a tween that never completes.
  static constexpr int Endless = -1;

  static void Describe(TypeBuilder<Tween>& type);

  /// How the value speeds up and slows down on its way; `OutQuad` unless set.
  TweenHandle SetEase(Ease value);
  /// The seconds to wait before the start value is read.
  TweenHandle SetDelay(float seconds);
  /// How many times it runs in all; a yoyo there and back is 2.
  TweenHandle SetLoops(int count, LoopKind kind = LoopKind::Restart);
  /// Whether it ignores the time scale.
  TweenHandle SetUnscaled(bool value = true);
  /// The object that it dies with, and by which `Tweens::Kill` finds it.
  TweenHandle SetTarget(const Ref<Object>& value);
  /// Runs after each change of the value.
  TweenHandle OnUpdate(Action callback);
  /// Runs after the last update, when the tween is no longer active.
  TweenHandle OnComplete(Action callback);

  /// False once it has completed, was killed, or has lost its target.
  bool IsActive() const { return !ended && (target || !target.IsSet()); }
  /// Whether it is active and not paused.
  bool IsPlaying() const { return IsActive() && !paused; }
  /// The seconds of one loop, without the delay.
  float Duration() const { return duration; }
  /// The object that the tween dies with; none when it has none.
  const Ref<Object>& Target() const { return target; }

  /// Holds the value where it is until `Resume`.
  void Pause() { paused = true; }
  /// Goes on after `Pause` from where it was.
  void Resume() { paused = false; }
  /// Ends it where it stands, without any callback.
  void Kill();
  /// Ends it at its last value, with its callbacks. An endless one stops at the end of its first loop.
  void Complete();

  bool KeepWaiting() override { return IsActive(); }

 protected:
  explicit Tween(float duration) : duration(duration > 0 ? duration : 0) {}

  virtual void ReadStart() = 0;
  /// Sets the value: 0 is the start and 1 the end.
  virtual void Show(float progress) = 0;
  /// Lets go of whatever the getter and the setter hold.
  virtual void ReleaseAccessors() = 0;

 private:
  friend class Tweens;

  void Advance(float scaledSeconds, float unscaledSeconds);
  void MoveTo(float timeShare, bool isLast);
  bool RunsBackwards(double loop) const;

  Ref<Object> target;
  Action onUpdate;
  Action onComplete;
  double elapsed = 0;  ///< With the delay.
  float duration;
  float delay = 0;
  int loops = 1;
  LoopKind loopKind = LoopKind::Restart;
  Ease ease = defaultEase;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  bool ended = false;
  bool completing = false;
};

}  // namespace Vell
