/*
 * Plays a clip through a voice taken from the mixer, and works out how loud, how fast and from
 * which side it is heard. `PlayDelayed` takes the voice and puts the source on the output's list,
 * but the sound begins in `Advance`, once the delay has run out. `Advance` also hands the current
 * settings to the voice and lets go of it after it has ended. A voice without `sounding` is a
 * start still pending, and `paused` can hold either state.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

// OpenAL needs a pitch above 0, so a pitch of 0 or less is played at this one.
constexpr float lowestPitch = 0.01F;
constexpr float highestPitch = 10;

}  // namespace

void AudioSource::SetClip(Ref<AudioClip> value) {
  if (value == clip) return;
  // Stopping also clears `startTime`, since a time within the old clip means nothing in the new
  // one.
  Stop();
  clip = std::move(value);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip) return;
  if (!IsActiveAndEnabled()) return Log::Warning("The audio source {} cannot play while it is disabled", Name());
  // A paused source keeps its voice, position and remaining delay, and `seconds` is ignored. If
  // the voice had not begun, `Advance` goes on counting down.
  if (std::exchange(paused, false)) {
    if (sounding) voice->Play();
    return;
  }
  // `Stop` clears `startTime`, so it runs only for a sound that has begun: a time set before
  // `Play` is kept, while `Play` on a sounding source starts over at 0.
  if (sounding) Stop();
  voice = Voice::Acquire(clip->Buffer());
  if (!voice) return Log::Warning("Too many sounds are playing to start {}", clip->Name());
  delay = seconds;
  // After `Stop` and `Play` within one frame the source is still on the list; a second entry would
  // advance it twice a frame.
  if (!std::exchange(listed, true)) AudioOutput::Instance().sources.emplace_back(this);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  paused = true;
  if (sounding) voice->Pause();
}

// `listed` stays as it is: the next `Advance` finds no voice and has the source taken off the
// list.
void AudioSource::Stop() {
  voice.reset();
  startTime = 0;
  sounding = paused = false;
}

bool AudioSource::IsPlaying() const { return voice && !paused && !(sounding && voice->HasEnded()); }

float AudioSource::PlayTime() const { return sounding ? voice->Position() : startTime; }

void AudioSource::SetPlayTime(float seconds) {
  if (!clip) return;
  if (sounding && voice->HasEnded()) Stop();
  // The mixer refuses a position that has no sample, and would play from the start instead.
  const float last = clip->Length() * (1 - 1e-6F) - 1 / static_cast<float>(clip->Frequency());
  // For 2 seconds at 48000 Hz the latest time is about 1.99998. The outer `max` gives 0 when the
  // clip is so short that `last` is negative.
  startTime = std::max(0.0F, std::min(seconds, last));
  if (sounding) voice->SetPosition(startTime);
}

bool AudioSource::Advance(float seconds) {
  if (sounding && voice->HasEnded()) Stop();
  listed = voice != nullptr;
  if (!voice || paused) return listed;
  // The voice gets its settings during the delay too, so its first samples already have the right
  // gain and side.
  voice->Apply(CurrentControls());
  if (!sounding) {
    // It begins with the frame that lies nearest to the end of the delay.
    delay -= seconds;
    // With frames of 0.02 seconds, a delay of 0.005 becomes -0.015 and the sound begins now; 0.015
    // becomes -0.005 and waits one more frame.
    if (delay > -seconds / 2) return true;
    voice->SetPosition(startTime);
    voice->Play();
    sounding = true;
  }
  return true;
}

Voice::Controls AudioSource::CurrentControls() const {
  Voice::Controls controls{.gain = mute ? 0 : volume * (mixerGroup ? mixerGroup->Gain() : 1),
                           .pitch = Math::Clamp(pitch, lowestPitch, highestPitch),
                           .loop = loop};
  const AudioListener* listener = AudioListener::Current();
  if (!listener || spatialBlend <= 0) return controls;
  const Transform& ears = listener->GetTransform();
  const Vector3 offset = ears.InverseTransformDirection(GetTransform().Position() - ears.Position());
  const float fullWithin = std::max(minDistance, Math::NegligibleLength);
  const float distance = std::max(offset.Magnitude(), fullWithin);
  // With `minDistance` 1, a distance of 4 gives a factor of 0.25, which a blend of 0.5 softens to
  // 0.625. If `maxDistance` is below `minDistance`, the factor stays 1.
  controls.gain *= Math::Lerp(1, fullWithin / std::max(std::min(distance, maxDistance), fullWithin), spatialBlend);
  // Within `fullWithin` the divisor stops shrinking, so the pan slides to the centre as the source
  // comes close. `Voice::Apply` takes a root that needs the pan within -1 and 1.
  controls.pan = Math::Clamp(offset.x / distance * spatialBlend, -1.0F, 1.0F);
  controls.placed = true;
  return controls;
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("mixerGroup", &AudioSource::mixerGroup)
      .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Field("pitch", &AudioSource::pitch)
      .Field("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Property("Clip", &AudioSource::Clip, &AudioSource::SetClip)
      .Property("MixerGroup", &AudioSource::mixerGroup)
      .Property("Volume", &AudioSource::Volume, &AudioSource::SetVolume)
      .Property("Pitch", &AudioSource::pitch)
      .Property("SpatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend)
      .Property("MinDistance", &AudioSource::minDistance)
      .Property("MaxDistance", &AudioSource::maxDistance)
      .Property("Loop", &AudioSource::loop)
      .Property("Mute", &AudioSource::mute)
      .Property("PlayOnEnable", &AudioSource::playOnEnable)
      .Property("IsPlaying", &AudioSource::IsPlaying)
      .Property("PlayTime", &AudioSource::PlayTime, &AudioSource::SetPlayTime)
      .Method("Play", &AudioSource::Play)
      .Method("PlayDelayed", &AudioSource::PlayDelayed)
      .Method("Pause", &AudioSource::Pause)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace Vell
