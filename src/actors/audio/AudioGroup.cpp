/*
 * Decides whether a group of sounds may take another one, and keeps count of those it has. A
 * caller first asks for admission, then reports the started sound with AddPlaying and its
 * retirement with StopPlaying; the limit holds only while those two calls are paired. The weak
 * handles serve only to choose a sound to stop and never decide the count.
 */
#include "actors/audio/AudioGroup.h"

#include <algorithm>
#include <cfloat>

#include "actors/audio/AudioControllers.h"
#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

bool AudioGroup::IsPlayable() const {
  // With a last start at 10 and an interval of 0.5, the group takes nothing before 10.5.
  return Time::RealTime() >= lastTime + interval && (maxCount <= 0 || playingCount < maxCount);
}

bool AudioGroup::CheckPlayableAndTryToEliminate() {
  if (IsPlayable()) return true;
  if (eliminationMode != EliminationMode::StopByLeftTime) return false;
  std::shared_ptr<IAudioController> soonest;
  float least = FLT_MAX;
  for (const std::weak_ptr<IAudioController>& entry : playgings) {
    const std::shared_ptr<IAudioController> playing = entry.lock();
    if (!playing || !playing->IsPlaying()) continue;
    const float left = playing->LeftTime();
    // The strict comparison lets the earliest started sound win a tie: of 4, 1.5 and 1.5 seconds
    // left, the second sound is stopped. Negative times are passed over.
    if (left >= 0 && left < least) {
      least = left;
      soonest = playing;
    }
  }
  if (!soonest) return false;
  // The count is not lowered here, so it may exceed the limit until the stopped sound is retired:
  // with a limit of 3 it can read 4 during the fade-out.
  soonest->Stop();
  return true;
}

void AudioGroup::AddPlaying(const std::shared_ptr<IAudioController>& controller) {
  ++playingCount;
  lastTime = Time::RealTime();
  if (eliminationMode == EliminationMode::StopByLeftTime) playgings.emplace_back(controller);
}

void AudioGroup::StopPlaying(const std::shared_ptr<IAudioController>& controller) {
  // One call gives back one count, however many dead entries are dropped below.
  playingCount = std::max(playingCount - 1, 0);
  // Controllers that went without being retired go too.
  std::erase_if(playgings, [&](const std::weak_ptr<IAudioController>& entry) {
    const std::shared_ptr<IAudioController> playing = entry.lock();
    return !playing || playing == controller;
  });
}

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) {
  RegisterEnum<EliminationMode>(
      {{"SkipCurrent", EliminationMode::SkipCurrent}, {"StopByLeftTime", EliminationMode::StopByLeftTime}});
  using Self = AudioGroup;
  type.Field("eliminationMode", &Self::eliminationMode)
      .Field("interval", &Self::interval)
      .Field("maxCount", &Self::maxCount)
      .Static("New", [] { return DataAsset::CreateInstance<AudioGroup>(); })
      .Property("EliminationMode", &Self::Mode, &Self::SetMode)
      .Property("Interval", &Self::Interval, &Self::SetInterval)
      .Property("MaxCount", &Self::MaxCount, &Self::SetMaxCount)
      .Property("PlayingCount", &Self::PlayingCount)
      .Method("CheckPlayableAndTryToEliminate", &Self::CheckPlayableAndTryToEliminate)
      .Method("IsPlayable", &Self::IsPlayable)
      .Method("AddPlaying", &Self::AddPlaying)
      .Method("StopPlaying", &Self::StopPlaying);
}

}  // namespace Halcyra
