#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
class ClipPlayer;
class ParticleSystem;
}  // namespace Vell

namespace Halcyra {

/// Plays everything animated below a visual effect's root as one effect: particle systems, animators and clip
/// players. It waits `delay` after `Play`, plays for `duration`, then fades out for `fadeout` while the particles run
/// out, and tells its owner when the fade-out begins and when it has finished. All times count in effect time, the
/// scaled frame time times `PlaybackSpeed`, from the last `Reset`.
///
/// Spawners take an instance from the pool, call `Reset`, place it, add to `FinishEvent` a callback that frees the
/// instance, and call `Play`: the reset clears the callbacks, so they go on after it.
class EffectControl final : public Vell::Behaviour {
 public:
  /// Where an effect is between `Play` and its finish.
  enum class PlayState : int32_t {
    Stopping = 0,    ///< Not playing: reset, or finished.
    Pending = 1,     ///< Waiting for the delay.
    Playing = 2,     ///< The parts play, until the duration is over or `Stop`.
    Pausing = 3,     ///< Held by `Pause`; the timer stands still.
    Fadeouting = 4,  ///< Fading out after the duration or `Stop`, until the fade-out time has passed.
  };

  static void Describe(Vell::TypeBuilder<EffectControl>& type);

  /// A looping effect ends only by `Stop`.
  bool IsLooping() const { return looping; }
  void SetLooping(bool value) { looping = value; }
  /// For the scripts; the player does not use it.
  bool IsNoScalable() const { return noScalable; }
  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }
  float Fadeout() const { return fadeout; }
  void SetFadeout(float seconds) { fadeout = seconds; }
  float PlaybackSpeed() const { return playbackSpeed; }
  /// Applies at once to every part.
  void SetPlaybackSpeed(float value);

  /// Where the effect is: stopped, waiting for its delay, playing, paused or fading out.
  PlayState State() const { return state; }
  /// Whether `Pause` holds the effect.
  bool IsPaused() const { return state == PlayState::Pausing; }
  /// Whether the effect is neither playing nor fading: before `Play`, or once finished.
  bool IsStopped() const { return state == PlayState::Stopping; }
  /// Effect seconds since the last reset.
  float Timer() const { return timer; }

  /// Waits for the delay, then starts the parts. A playing effect is stopped first, so its fade-out callbacks run.
  /// The timer goes on: reset first for a fresh start.
  void Play();
  /// Begins the fade-out: the particles stop emitting, the animators and clip players stop, and `FadeoutEvent` runs
  /// once. Nothing when already stopped.
  void Stop();
  /// Only while playing.
  void Pause();
  /// Only while paused.
  void Resume();
  /// Stopped, at timer 0, with both events cleared; the parts stay as they are.
  void Reset();
  /// Replaces `FinishEvent`. A looping effect finishes only once stopped, which this reports.
  void WaitFinsh(const Vell::Action& callback);
  /// Replaces `FadeoutEvent`.
  void WaitFadout(const Vell::Action& callback);

  /// Runs once, when the fade-out begins; it is emptied before its listeners run.
  Vell::Event<> FadeoutEvent;
  /// Runs once, when the effect has finished; it is emptied before its listeners run, so one may add a callback for
  /// the next use of the instance.
  Vell::Event<> FinishEvent;

 private:
  void OnCreate() override { Reset(); }
  void OnLateUpdate() override;
  void OnDestroy() override;

  /// Finds the parts once; later parts are never seen.
  void CollectParts();
  void ApplySpeed(float speed);
  void StartParts();
  static void Raise(Vell::Event<>& event);

  bool looping = false;
  bool noScalable = false;
  float delay = 0;     ///< Effect seconds from the reset to the start of the parts.
  float duration = 5;  ///< Effect seconds from the reset to the fade-out.
  float fadeout = 1;   ///< Effect seconds of fading after the duration.
  PlayState state = PlayState::Stopping;
  float timer = 0;
  float playbackSpeed = 1;  ///< How fast effect time runs against scaled game time; 1 as authored, 0 holds.

  bool hasParts = false;
  std::vector<Vell::Ref<Vell::ParticleSystem>> particleSystems;
  std::vector<Vell::Ref<Vell::Animator>> animators;
  std::vector<Vell::Ref<Vell::ClipPlayer>> animations;
};

}  // namespace Halcyra
