#pragma once

#include <memory>

#include "engine/audio/Voice.h"
#include "engine/object/Behaviour.h"

namespace Vell {

class AudioClip;
class AudioMixerGroup;

/// Plays a clip, on unscaled time. Changes of its settings are heard from the end of the frame. Disabling stops it.
class AudioSource final : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  const Ref<AudioClip>& Clip() const { return clip; }
  /// Another clip stops what is playing.
  void SetClip(Ref<AudioClip> value);
  const Ref<AudioMixerGroup>& MixerGroup() const { return mixerGroup; }
  void SetMixerGroup(Ref<AudioMixerGroup> value) { mixerGroup = std::move(value); }

  /// Held between 0 and 1.
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = Math::Clamp01(value); }
  /// A factor on the speed.
  float Pitch() const { return pitch; }
  void SetPitch(float value) { pitch = value; }
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  bool Mute() const { return mute; }
  void SetMute(bool value) { mute = value; }
  bool PlayOnEnable() const { return playOnEnable; }
  void SetPlayOnEnable(bool value) { playOnEnable = value; }
  /// 0 sounds the same everywhere; 1 comes from its object and fades with the distance.
  float SpatialBlend() const { return spatialBlend; }
  void SetSpatialBlend(float value) { spatialBlend = Math::Clamp01(value); }

  /// Plays from the time that was set since it last stopped, else from the start; after a pause it goes on.
  void Play() { PlayDelayed(0); }
  /// Plays as `Play` does, after that many seconds of unscaled time.
  void PlayDelayed(float seconds);
  /// Holds the sound where it is; `Play` goes on from there.
  void Pause();
  /// Ends the sound; `Play` starts it from the beginning again.
  void Stop();
  /// True from `Play` on, throughout any delay, until it ends, stops or pauses.
  bool IsPlaying() const;

  /// Seconds into the clip.
  float PlayTime() const;
  /// Held within the clip.
  void SetPlayTime(float seconds);

 private:
  friend class AudioOutput;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  /// The frame's work. False once the source no longer needs any.
  bool Advance(float seconds);
  Voice::Controls CurrentControls() const;

  Ref<AudioClip> clip;              ///< The sound that it plays.
  Ref<AudioMixerGroup> mixerGroup;  ///< The group whose volume it also follows; none for the master alone.
  float volume = 1;
  float pitch = 1;  ///< The speed of playing, which raises or lowers the sound: 2 is an octave up.
  float spatialBlend = 0;
  float minDistance = 1;     ///< Within it the sound is at full volume; at twice the distance it has half.
  float maxDistance = 500;   ///< Beyond it the sound gets no fainter.
  bool loop = false;         ///< Whether the clip starts again when it ends.
  bool mute = false;         ///< Silences the sound without stopping it.
  bool playOnEnable = true;  ///< Whether it starts playing as soon as it is enabled.

  std::unique_ptr<Voice> voice;
  float startTime = 0;  ///< Where in the clip the voice is to begin.
  float delay = 0;
  bool sounding = false;  ///< The voice has begun.
  bool paused = false;
  bool listed = false;
};

}  // namespace Vell
