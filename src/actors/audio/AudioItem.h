#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/DataAsset.h"

namespace Vell {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Vell

namespace Halcyra {

class AudioGroup;
class AudioSourcePool;
class IAudioController;

/// How an item chooses the clip of each play.
enum class AudioPlayMode : int32_t {
  SequencePick = 0,  ///< The clips in turn, one a play.
  ShufflePick = 1,   ///< Each clip once in every run through a shuffled order.
  RandomPick = 2,    ///< By weight, or evenly when no clip has one.
  SequenceLoop = 3,  ///< All the clips one after another, over and over, until stopped.
  ShuffleLoop = 4,   ///< Declared for content; it never sounds.
};

/// One clip of an item, with the spreads that each play draws anew: every spread applies as base + u × spread, with u
/// uniform in [−1, 1].
class AudioSubItem {
 public:
  static void Describe(Vell::TypeBuilder<AudioSubItem>& type);

  /// Back to the defaults: no clip, volume and pitch 1, everything else 0.
  void Reset() { *this = AudioSubItem(); }

  const Vell::Ref<Vell::AudioClip>& Clip() const { return audioClip; }
  void SetClip(Vell::Ref<Vell::AudioClip> value) { audioClip = std::move(value); }
  /// None sends the clip to its item's group.
  const Vell::Ref<Vell::AudioMixerGroup>& MixerGroup() const { return outputAudioMixerGroup; }
  void SetMixerGroup(Vell::Ref<Vell::AudioMixerGroup> value) { outputAudioMixerGroup = std::move(value); }
  /// The chance of this clip against the others' under `RandomPick`.
  float Weight() const { return weight; }
  void SetWeight(float value) { weight = value; }

  /// A volume drawn for one play: `volume` spread by `randomVolume`; the item's volume scales it.
  float GetVolume() const;
  /// A pitch drawn for one play: `pitch` spread by `randomPitch`; 1 is the clip's own.
  float GetPitch() const;
  /// Seconds into the clip.
  float GetStartAt() const;
  /// Seconds before the clip starts.
  float GetDelay() const;
  float GetFadeInTime() const { return fadeInTime; }
  float GetFadeOutTime() const { return fadeOutTime; }

 private:
  Vell::Ref<Vell::AudioClip> audioClip;  ///< The clip this entry plays; none makes the item invalid.
  Vell::Ref<Vell::AudioMixerGroup> outputAudioMixerGroup;
  float weight = 0;
  float volume = 1;         ///< The clip's level, 0 silent to 1 full, before the item's volume scales it.
  float randomVolume = 0;   ///< How far each play's volume may stray from `volume`, either way.
  float pitch = 1;          ///< Playback speed and pitch; 1 is the clip's own.
  float randomPitch = 0;    ///< How far each play's pitch may stray from `pitch`, either way.
  float delay = 0;          ///< Seconds.
  float randomDelay = 0;    ///< How many seconds each play's delay may stray from `delay`, either way.
  float startAt = 0;        ///< Seconds into the clip.
  float randomStartAt = 0;  ///< How many seconds each play's start may stray from `startAt`; kept within the clip.
  float fadeInTime = 0;     ///< Seconds of fading in from the start; 0 for none.
  float fadeOutTime = 0;    ///< Seconds of fading out once stopped; 0 stops at once.
};

/// A sound as the sound designers make it: clips, the rule that picks one for each play, their output, and limits on
/// how often and how many times at once it may sound. Its counts live in the loaded asset, so everyone who plays it
/// shares them. All times are real seconds since start-up.
class AudioItem final : public Vell::DataAsset {
 public:
  static void Describe(Vell::TypeBuilder<AudioItem>& type);

  /// Decides whether the item may sound now, picks the clip and builds the controller, which the caller places and
  /// starts. A refused play gives the shared do-nothing controller, silently.
  std::shared_ptr<IAudioController> Play(const std::shared_ptr<AudioSourcePool>& pool);
  /// Prepares a source for one clip: placed at its parent, with the clip, output, drawn volume, pitch and start.
  void SetupAudioSource(Vell::AudioSource& source, const AudioSubItem& subItem) const;
  /// Gives back the count of a sound that has finished, to the item and its group.
  void ReducePlayingCount(const std::shared_ptr<IAudioController>& controller);
  /// The play cursor, the time of the last play and the count back to 0.
  void Reset();
  /// Whether every clip entry has a clip; an empty list is valid.
  bool IsValid() const;

  /// Seconds added to every clip's delay.
  float Delay() const { return delay; }
  AudioPlayMode PlayMode() const { return playMode; }
  void SetPlayMode(AudioPlayMode value) { playMode = value; }
  const std::vector<AudioSubItem>& SubItems() const { return subItems; }
  void SetSubItems(std::vector<AudioSubItem> value) { subItems = std::move(value); }
  const Vell::Ref<Vell::AudioMixerGroup>& MixerGroup() const { return outputAudioMixerGroup; }
  void SetMixerGroup(Vell::Ref<Vell::AudioMixerGroup> value) { outputAudioMixerGroup = std::move(value); }
  float Volume() const { return volume; }
  void SetVolume(float value) { volume = value; }
  void SetDelay(float seconds) { delay = seconds; }
  float SpatialBlend() const { return spatialBlend; }
  void SetSpatialBlend(float value) { spatialBlend = value; }
  float Interval() const { return interval; }
  void SetInterval(float seconds) { interval = seconds; }
  int MaxCount() const { return maxCount; }
  void SetMaxCount(int value) { maxCount = value; }
  const Vell::Ref<AudioGroup>& Group() const { return audioGroup; }
  void SetGroup(Vell::Ref<AudioGroup> value) { audioGroup = std::move(value); }

  /// Plays of this item sounding now; never below 0.
  int PlayingCount() const { return playingCount; }
  float LastTime() const { return lastTime; }

 private:
  /// The controller of the mode's pick; null for the do-nothing one.
  std::shared_ptr<IAudioController> Pick(const std::shared_ptr<AudioSourcePool>& pool);
  std::shared_ptr<IAudioController> Single(const std::shared_ptr<AudioSourcePool>& pool, const AudioSubItem& subItem,
                                           bool loop);
  const AudioSubItem* PickByWeight() const;

  AudioPlayMode playMode = AudioPlayMode::SequencePick;  ///< How each play chooses its clip.
  std::vector<AudioSubItem> subItems;                    ///< The clips to choose from, each with its spreads.
  /// Where the clips sound, unless a clip names its own output; none for the master volume alone.
  Vell::Ref<Vell::AudioMixerGroup> outputAudioMixerGroup;
  float volume = 1;                  ///< Scales every clip's drawn volume; 1 leaves it as it is.
  float delay = 0;                   ///< Seconds.
  float spatialBlend = 0;            ///< 0 flat, 1 fully positional.
  float interval = 0;                ///< Least seconds between two plays.
  int maxCount = 0;                  ///< Most plays sounding at once; 0 or less is no limit.
  Vell::Ref<AudioGroup> audioGroup;  ///< The group whose limits this item also obeys; none for no group.

  std::vector<AudioSubItem> sequence;  ///< The shuffled order of `ShufflePick`.
  int index = 0;                       ///< The cursor of both picks in turn.
  float lastTime = 0;
  int playingCount = 0;
};

}  // namespace Halcyra
