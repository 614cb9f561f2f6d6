/*
 * Drives one audio source through its start, fades and stop by means of two real-time stamps. Play
 * notes the start and the source's volume, Stop notes when a fade-out begins, and Update turns the
 * time left of either fade into a volume. A stamp above 0 means its fade is still to be worked
 * through, and −1 that there is none. Once the source is let go, Play does nothing until Prepare
 * brings another.
 */
#include "actors/audio/AudioItemPlayer.h"

#include "engine/application/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

AudioItemPlayer::AudioItemPlayer(Ref<AudioSource> source, float delay, float fadeinTime, float fadeoutTime)
    : source(std::move(source)), delay(delay), fadeinTime(fadeinTime), fadeoutTime(fadeoutTime) {}

void AudioItemPlayer::Prepare(Ref<AudioSource> value, float seconds, float fadein, float fadeout) {
  source = std::move(value);
  delay = seconds;
  fadeinTime = fadein;
  fadeoutTime = fadeout;
}

void AudioItemPlayer::Play() {
  if (!source) return;
  startTime = Time::RealTime();
  stopTime = -1;
  // Read before the fade-in silences the source; read afterwards, the level to fade to would be 0.
  volume = source->Volume();
  // The fade-in starts from silence rather than from the first update.
  if (fadeinTime > 0) source->SetVolume(0);
  delay > 0 ? source->PlayDelayed(delay) : source->Play();
}

void AudioItemPlayer::Stop() {
  // A second stop would start the fade-out again at full volume.
  if (IsFadeout() && source) return;
  if (fadeoutTime > 0 && source) {
    stopTime = Time::RealTime();
  } else {
    Drop();
  }
}

void AudioItemPlayer::Update() {
  if (!source) return;
  const float now = Time::RealTime();
  if (IsFadeout()) {
    const float left = fadeoutTime - (now - stopTime);
    if (left > 0) {
      // A fade-out of 2 s that began 0.5 s ago has 1.5 s left, so the source sounds at 1.5 / 2 =
      // 0.75 of its level.
      source->SetVolume(left / fadeoutTime * volume);
    } else {
      Drop();
    }
    return;
  }
  if (startTime > 0) {
    // Without a fade-in this is 0 or less, so the first update takes the other branch and nothing
    // divides by 0.
    const float left = fadeinTime - (now - startTime);
    if (left > 0) {
      source->SetVolume((1 - left / fadeinTime) * volume);
    } else {
      source->SetVolume(volume);
      startTime = -1;
    }
  }
}

void AudioItemPlayer::Drop() {
  if (source) source->Stop();
  source = nullptr;
  stopTime = -1;
}

bool AudioItemPlayer::IsPlaying() const { return source && source->IsPlaying(); }

float AudioItemPlayer::PlayTime() const { return source ? source->PlayTime() : 0; }

float AudioItemPlayer::TotalTime() const { return source && source->Clip() ? source->Clip()->Length() : 0; }

void AudioItemPlayer::Describe(TypeBuilder<AudioItemPlayer>& type) {
  using Self = AudioItemPlayer;
  type.Constructor<Ref<AudioSource>, float, float, float>(0.0F, 0.0F, 0.0F)
      .Property("Delay", &Self::Delay, &Self::SetDelay)
      .Property("FadeinTime", &Self::FadeinTime, &Self::SetFadeinTime)
      .Property("FadeoutTime", &Self::FadeoutTime, &Self::SetFadeoutTime)
      .Property("IsPlaying", &Self::IsPlaying)
      .Property("PlayTime", &Self::PlayTime)
      .Property("TotalTime", &Self::TotalTime)
      .Property("IsFadeout", &Self::IsFadeout)
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("Update", &Self::Update);
}

}  // namespace Halcyra
