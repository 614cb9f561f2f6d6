/*
 * Moves a sequence's time forward and shows it on the bound objects. `Work` advances the time
 * while playing, evaluates while started, and stops at the end if so set. The cast is built at the
 * next evaluation after anything resets it, so several binding changes in a row cost one rebuild.
 */
#include "engine/sequence/SequencePlayer.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/sequence/SequenceCast.h"

namespace Vell {

void SequencePlayer::SetSequence(const Ref<Sequence>& value) {
  sequence = value;
  // Whether the player is playing stays as it was, so a playing one goes on with the new sequence
  // from its start.
  time = 0;
  Rebuild();
}

Ref<GameObject> SequencePlayer::GetBinding(const std::string& track) const {
  const auto found = bindings.find(track);
  return found == bindings.end() ? nullptr : found->second;
}

void SequencePlayer::SetBinding(const std::string& track, const Ref<GameObject>& object) {
  bindings[track] = object;
  Rebuild();
}

void SequencePlayer::Play() {
  // The two flags part on a pause: `isStarted` stays set until `Stop`, which keeps the objects
  // driven and the event due.
  if (sequence) isPlaying = isStarted = true;
}

void SequencePlayer::Stop() {
  isPlaying = false;
  time = 0;
  // The flag is cleared before the listeners run, so a `Stop` from within one does not raise the
  // event again, and a `Play` from within one stays in force.
  if (std::exchange(isStarted, false)) stopped.InvokeGuarded(*this);
}

// The comparison sends negative times, and those that are not a number, to 0.
void SequencePlayer::SetTime(float seconds) { time = seconds > 0 ? std::min(seconds, Duration()) : 0; }

void SequencePlayer::Evaluate() {
  if (!sequence) return;
  if (!cast) cast = std::make_shared<SequenceCast>(*sequence, bindings);
  // The temporary copy of the pointer keeps the cast alive through `Show`, even if a callback
  // calls `Rebuild` meanwhile.
  std::shared_ptr(cast)->Show(time);
}

void SequencePlayer::OnEnable() {
  JoinFrame(*this, FrameWork::Sequences);
  if (playOnEnable) Play();
}

void SequencePlayer::Work() {
  if (isPlaying) {
    const float next = time + (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // Looping carries the excess over: with a duration of 10, time 9.75 plus 0.5 becomes 0.25. The
    // other modes stop at the duration through `SetTime`.
    SetTime(atEnd == SequenceEnd::Loop ? Math::Repeat(next, Duration()) : next);
  }
  // A paused sequence goes on overriding the animators.
  if (isStarted) Evaluate();
  // Comes after the evaluation, so the objects have been set to the final time before `Stop`
  // rewinds.
  if (isPlaying && atEnd == SequenceEnd::Stop && time >= Duration()) Stop();
}

void SequencePlayer::Describe(TypeBuilder<SequencePlayer>& type) {
  type.Field("sequence", &SequencePlayer::sequence)
      .Field("bindings", &SequencePlayer::bindings)
      .Field("atEnd", &SequencePlayer::atEnd)
      .Field("playOnEnable", &SequencePlayer::playOnEnable)
      .Field("unscaledTime", &SequencePlayer::unscaledTime)
      .Property("Sequence", &SequencePlayer::GetSequence, &SequencePlayer::SetSequence)
      .Property("AtEnd", &SequencePlayer::atEnd)
      .Property("IsPlaying", &SequencePlayer::IsPlaying)
      .Property("Time", &SequencePlayer::Time, &SequencePlayer::SetTime)
      .Property("Duration", &SequencePlayer::Duration)
      .ReadOnly("Stopped", &SequencePlayer::stopped)
      .Method("GetBinding", &SequencePlayer::GetBinding)
      .Method("SetBinding", &SequencePlayer::SetBinding)
      .Method("Rebuild", &SequencePlayer::Rebuild)
      .Method("Play", &SequencePlayer::Play)
      .Method("Pause", &SequencePlayer::Pause)
      .Method("Stop", &SequencePlayer::Stop)
      .Method("Evaluate", &SequencePlayer::Evaluate);
}

}  // namespace Vell
