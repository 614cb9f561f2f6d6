/*
 * Turns an item's settings into playing sounds: it checks whether a play is allowed, picks a clip
 * by the play mode and prepares a source for it. Play goes through the item's own limits, then the
 * group's, and raises the counts only once a controller exists; ReducePlayingCount takes them back
 * when that controller retires. The sequential and shuffled modes share one running index. Random
 * variation is drawn on each getter call, so asking twice gives two different values.
 */
#include "actors/audio/AudioItem.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "actors/audio/AudioControllers.h"
#include "actors/audio/AudioGroup.h"
#include "actors/audio/AudioSourcePool.h"
#include "core/collections/ListExtensions.h"
#include "engine/application/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

/// Uniform in [−1, 1], both ends included.
float Spread() { return static_cast<float>(Random::Source().NextBits()) / static_cast<float>(UINT32_MAX) * 2 - 1; }

/// Uniform in [0, top], both ends included.
float UpTo(float top) { return (Spread() + 1) / 2 * top; }

}  // namespace

// The spread reaches equally far both ways: a volume of 0.8 with a spread of 0.1 gives 0.7 to 0.9.
// The results are not limited here; SetupAudioSource clamps the start itself.
float AudioSubItem::GetVolume() const { return volume + Spread() * randomVolume; }
float AudioSubItem::GetPitch() const { return pitch + Spread() * randomPitch; }
float AudioSubItem::GetStartAt() const { return startAt + Spread() * randomStartAt; }
float AudioSubItem::GetDelay() const { return delay + Spread() * randomDelay; }

// A refused play returns the shared silent controller, never null, so callers need no check. Each
// refusal leaves the item's counts and its last start time as they were.
std::shared_ptr<IAudioController> AudioItem::Play(const std::shared_ptr<AudioSourcePool>& pool) {
  const float now = Time::RealTime();
  // Pick relies on this check when it takes the first clip or wraps its index to 0.
  if (subItems.empty()) return AudioDummyController::Default();
  if (now < lastTime + interval) return AudioDummyController::Default();
  if (maxCount >= 1 && playingCount >= maxCount) return AudioDummyController::Default();
  // The group is asked last because it may stop another sound to make room, which must not happen
  // for a play that the item itself refuses.
  if (audioGroup && !audioGroup->CheckPlayableAndTryToEliminate()) return AudioDummyController::Default();
  // Set before the pick, so the interval also runs after a pick that finds no clip.
  lastTime = now;
  std::shared_ptr<IAudioController> controller = Pick(pool);
  if (!controller) return AudioDummyController::Default();
  // Only a real controller is counted, because retiring the silent one gives nothing back.
  ++playingCount;
  if (audioGroup) audioGroup->AddPlaying(controller);
  return controller;
}

std::shared_ptr<IAudioController> AudioItem::Pick(const std::shared_ptr<AudioSourcePool>& pool) {
  const int count = static_cast<int>(subItems.size());
  switch (playMode) {
    case AudioPlayMode::SequencePick:
      // The index stands one past the end after the last clip, and may lie further out when the
      // list has become shorter. With three clips the picks run 0, 1, 2, and the next call wraps 3
      // to 0.
      if (index >= count || index < 0) index = 0;
      return Single(pool, subItems[index++], false);
    case AudioPlayMode::ShufflePick:
      // A copy of a different size, including one not filled yet, is rebuilt from the current
      // clips. The copy is shuffled so that subItems keeps its own order.
      if (sequence.size() != subItems.size()) {
        sequence = subItems;
        index = 0;
        ArrayExtensions::Shuffle(sequence);
      }
      // The order is shuffled again only when every clip has had its turn. The last clip of one
      // round may therefore also open the next.
      if (index >= count || index < 0) {
        index = 0;
        ArrayExtensions::Shuffle(sequence);
      }
      return Single(pool, sequence[index++], false);
    case AudioPlayMode::RandomPick: {
      const AudioSubItem* picked = PickByWeight();
      return picked ? Single(pool, *picked, false) : nullptr;
    }
    case AudioPlayMode::SequenceLoop: {
      // A lone clip can loop on the source itself, with no need to step between clips.
      if (count == 1) return Single(pool, subItems.front(), true);
      AudioSource& source = pool->Allocate(Name());
      // A looping source would never reach the end of its clip, and the sequence moves on only
      // when a clip ends.
      source.SetLoop(false);
      return std::make_shared<AudioSequenceController>(Ref<AudioItem>(this), pool, source, subItems);
    }
    case AudioPlayMode::ShuffleLoop:
    default:
      return nullptr;
  }
}

std::shared_ptr<IAudioController> AudioItem::Single(const std::shared_ptr<AudioSourcePool>& pool,
                                                    const AudioSubItem& subItem, bool loop) {
  return std::make_shared<AudioSingleController>(pool, Ref<AudioItem>(this), subItem, loop);
}

const AudioSubItem* AudioItem::PickByWeight() const {
  float total = 0;
  for (const AudioSubItem& subItem : subItems) total += subItem.Weight();
  // Weights that add up to practically nothing give every clip the same chance. Without this case,
  // a draw of 0 would pick the first clip every time.
  if (std::abs(total) < FLT_MIN * 8) {
    return &subItems[Random::Range(0, static_cast<int>(subItems.size()))];
  }
  // Each clip takes its weight off the drawn value, and the one that brings it to 0 or below is
  // picked. With weights 1 and 3 and a draw of 2.5, the first leaves 1.5 and the second leaves
  // -1.5, so the second is picked; it wins three draws in four.
  float left = UpTo(total);
  for (const AudioSubItem& subItem : subItems) {
    left -= subItem.Weight();
    if (left <= 0) return &subItem;
  }
  return nullptr;  // Rounding left a little over.
}

void AudioItem::SetupAudioSource(AudioSource& source, const AudioSubItem& subItem) const {
  // A pooled source may still have the place and scale of the sound before it, so its pose is
  // cleared first.
  source.GetTransform().SetLocalPose(Vector3::Zero, Quaternion::Identity, Vector3::One);
  source.SetClip(subItem.Clip());
  // The clip's own mixer group takes precedence over the item's.
  source.SetMixerGroup(subItem.MixerGroup() ? subItem.MixerGroup() : outputAudioMixerGroup);
  // Both volumes multiply: an item at 0.5 and a clip drawn at 0.8 play at 0.4.
  source.SetVolume(volume * subItem.GetVolume());
  source.SetPitch(subItem.GetPitch());
  // A drawn start may lie outside the clip.
  const float length = subItem.Clip() ? subItem.Clip()->Length() : 0;
  // On a 10 second clip a drawn start of -0.2 becomes 0 and one of 12 becomes 10. Without a clip
  // the length is 0, and so is the start.
  source.SetPlayTime(std::clamp(subItem.GetStartAt(), 0.0F, length));
  source.SetSpatialBlend(spatialBlend);
}

void AudioItem::ReducePlayingCount(const std::shared_ptr<IAudioController>& controller) {
  // A reset while sounds played has already taken their counts.
  playingCount = std::max(playingCount - 1, 0);
  // The group is told even when the item's own count was already 0, since Reset leaves the group's
  // counts alone.
  if (audioGroup) audioGroup->StopPlaying(controller);
}

// The shuffled order survives a reset: the next shuffled play starts again from its first clip
// without a new shuffle, unless the number of clips has changed.
void AudioItem::Reset() {
  index = 0;
  lastTime = 0;
  playingCount = 0;
}

// An item without clips also counts as valid, although Play answers it with the silent controller.
bool AudioItem::IsValid() const {
  return std::ranges::all_of(subItems, [](const AudioSubItem& subItem) { return static_cast<bool>(subItem.Clip()); });
}

void AudioSubItem::Describe(TypeBuilder<AudioSubItem>& type) {
  using Self = AudioSubItem;
  // GetVolume, GetPitch, GetStartAt and GetDelay draw anew on each call, so a script that needs
  // the same value twice has to keep it.
  type.Field("audioClip", &Self::audioClip)
      .Field("outputAudioMixerGroup", &Self::outputAudioMixerGroup)
      .Field("weight", &Self::weight)
      .Field("volume", &Self::volume)
      .Field("randomVolume", &Self::randomVolume)
      .Field("pitch", &Self::pitch)
      .Field("randomPitch", &Self::randomPitch)
      .Field("delay", &Self::delay)
      .Field("randomDelay", &Self::randomDelay)
      .Field("startAt", &Self::startAt)
      .Field("randomStartAt", &Self::randomStartAt)
      .Field("fadeInTime", &Self::fadeInTime)
      .Field("fadeOutTime", &Self::fadeOutTime)
      .Constructor<>()
      .Property("Clip", &Self::Clip, &Self::SetClip)
      .Property("MixerGroup", &Self::MixerGroup, &Self::SetMixerGroup)
      .Property("Weight", &Self::Weight, &Self::SetWeight)
      .Method("Reset", &Self::Reset)
      .Method("GetVolume", &Self::GetVolume)
      .Method("GetPitch", &Self::GetPitch)
      .Method("GetStartAt", &Self::GetStartAt)
      .Method("GetDelay", &Self::GetDelay)
      .Method("GetFadeInTime", &Self::GetFadeInTime)
      .Method("GetFadeOutTime", &Self::GetFadeOutTime);
}

void AudioItem::Describe(TypeBuilder<AudioItem>& type) {
  RegisterEnum<AudioPlayMode>({{"SequencePick", AudioPlayMode::SequencePick},
                               {"ShufflePick", AudioPlayMode::ShufflePick},
                               {"RandomPick", AudioPlayMode::RandomPick},
                               {"SequenceLoop", AudioPlayMode::SequenceLoop},
                               {"ShuffleLoop", AudioPlayMode::ShuffleLoop}});
  using Self = AudioItem;
  // The playing count and the delay are offered as properties without a setter. The running index,
  // the shuffled copy and the last start time are not registered at all.
  type.Field("playMode", &Self::playMode)
      .Field("subItems", &Self::subItems)
      .Field("outputAudioMixerGroup", &Self::outputAudioMixerGroup)
      .Field("volume", &Self::volume)
      .Field("delay", &Self::delay)
      .Field("spatialBlend", &Self::spatialBlend)
      .Field("interval", &Self::interval)
      .Field("maxCount", &Self::maxCount)
      .Field("audioGroup", &Self::audioGroup)
      .Static("New", [] { return DataAsset::CreateInstance<AudioItem>(); })
      .Property("Delay", &Self::Delay)
      .Property("PlayMode", &Self::PlayMode, &Self::SetPlayMode)
      .Property("SubItems", &Self::SubItems, &Self::SetSubItems)
      .Property("MixerGroup", &Self::MixerGroup, &Self::SetMixerGroup)
      .Property("Volume", &Self::Volume, &Self::SetVolume)
      .Property("SpatialBlend", &Self::SpatialBlend, &Self::SetSpatialBlend)
      .Property("Interval", &Self::Interval, &Self::SetInterval)
      .Property("MaxCount", &Self::MaxCount, &Self::SetMaxCount)
      .Property("AudioGroup", &Self::Group, &Self::SetGroup)
      .Property("PlayingCount", &Self::PlayingCount)
      .Method("Play", &Self::Play)
      .Method("SetupAudioSource", &Self::SetupAudioSource)
      .Method("ReducePlayingCount", &Self::ReducePlayingCount)
      .Method("Reset", &Self::Reset)
      .Method("IsValid", &Self::IsValid);
}

}  // namespace Halcyra
