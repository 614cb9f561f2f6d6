/*
 * Keeps the time and fading weight of one clip and turns them into events and a pose. The clip
 * player calls `Start`, then `Advance` and `AddPose` each frame, and `Stop(0)` once `HasEnded` is
 * true. Time runs on unwrapped; the wrap mode is applied only where events or poses are derived
 * from it.
 */
#include "engine/animation/ClipState.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

ClipState::ClipState(std::string name, Ref<AnimationClip> clip, ClipWrap wrap)
    : name(std::move(name)), clip(std::move(clip)), wrap(wrap) {}

void ClipState::SetTime(float seconds) { time = std::isfinite(seconds) ? seconds : 0; }

void ClipState::Start(float fadeSeconds) {
  // A clip that starts backwards from 0 is moved to its end, or `HasEnded` would stop it at once
  // when played `Once`.
  if (!std::exchange(isPlaying, true) && speed < 0 && time == 0) time = Length();
  // The weight is kept, so a clip caught fading out at 0.4 and started over 0.5 seconds gains 2 a
  // second and is full after 0.3.
  fadeRate = fadeSeconds > 0 ? 1 / fadeSeconds : 0;
  if (fadeRate == 0) weight = 1;
}

void ClipState::Stop(float fadeSeconds) {
  if (fadeSeconds > 0) {
    // The state still counts as playing while it fades; the player stops it for good when the
    // weight reaches 0.
    fadeRate = -1 / fadeSeconds;
  } else if (std::exchange(isPlaying, false)) {
    time = 0;
    weight = 0;
  }
}

ClipWrap ClipState::EffectiveWrap() const {
  if (wrap != ClipWrap::Default) return wrap;
  return clip && clip->IsLooping() ? ClipWrap::Loop : ClipWrap::Once;
}

void ClipState::Advance(float seconds, std::vector<ClipEvent>& events) {
  const double before = time;
  if (std::isfinite(seconds * speed)) time += seconds * speed;
  weight = std::clamp(weight + fadeRate * seconds, 0.0f, 1.0f);
  // Everything below divides by the length.
  if (Length() == 0) return;

  const ClipWrap mode = EffectiveWrap();
  const double period = mode == ClipWrap::PingPong ? 2 * Length() : Length();
  // Going to and fro, events come on the way out only.
  const double passed = mode == ClipWrap::PingPong ? std::floor(before / period) * period : 0;
  // Times are passed in lengths of the clip. A looping clip of 2 seconds going from 3.8 to 4.2
  // passes 1.9 to 2.1.
  clip->ForEachEvent((before - passed) / Length(), (time - passed) / Length(), mode == ClipWrap::Loop,
                     [&](const ClipEvent& event) { events.push_back(event); });
  // The step has run into the next way out. With a length of 2, going from 3.5 to 4.5 passes the
  // period of 4, so events from 0 to 0.25 are added.
  if (mode == ClipWrap::PingPong && time - passed > period) {
    clip->ForEachEvent(0, std::fmod(time, period) / Length(), false,
                       [&](const ClipEvent& event) { events.push_back(event); });
  }
}

void ClipState::AddPose(Rig& rig) {
  if (!bound) bound = rig.Bind(clip);
  const double length = Length();
  double shown = time;
  // `floor` also brings times below 0 into the clip: with a length of 2, 4.5 shows 0.5 and -0.5
  // shows 1.5.
  if (length > 0 && EffectiveWrap() == ClipWrap::Loop) shown -= std::floor(time / length) * length;
  // The distance to the nearest multiple of the double length: with a length of 2, time 3 gives -1
  // and so shows 1, on the way back.
  if (length > 0 && EffectiveWrap() == ClipWrap::PingPong) shown = std::abs(std::remainder(time, 2 * length));
  rig.Add(*bound, static_cast<float>(shown), weight);
}

bool ClipState::HasEnded() const {
  // The clamp in `Advance` makes a faded weight exactly 0, so the comparison is reliable.
  if (fadeRate < 0 && weight == 0) return true;
  return EffectiveWrap() == ClipWrap::Once && (speed < 0 ? time <= 0 : time >= Length());
}

void ClipState::Describe(TypeBuilder<ClipState>& type) {
  type.Property("Name", &ClipState::Name)
      .Property("Clip", &ClipState::Clip)
      .Property("Length", &ClipState::Length)
      .Property("IsPlaying", &ClipState::IsPlaying)
      .Property("Speed", &ClipState::speed)
      .Property("Wrap", &ClipState::wrap)
      .Property("Time", &ClipState::Time, &ClipState::SetTime)
      .Property("NormalizedTime", &ClipState::NormalizedTime, &ClipState::SetNormalizedTime);
}

}  // namespace Vell
