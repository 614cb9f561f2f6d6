#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void AnimationClip::AddTrack(ClipTrack track) {
  track.Validate();
  length = std::max(length, track.times->back());
  tracks.push_back(std::move(track));
}

void AnimationClip::AddEvent(ClipEvent event) {
  const auto place = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
  events.insert(place, std::move(event));
}

void AnimationClip::ForEachEvent(double from, double to, bool looping,
                                 FunctionRef<void(const ClipEvent&)> visit) const {
  if (events.empty() || !(to > from) || (!looping && from >= 1)) return;
  const auto visitLoop = [&](double start) {
    for (const ClipEvent& event : events) {
      const double moment = start + (length > 0 ? std::clamp(event.time / length, 0.0f, 1.0f) : 0);
      if (moment >= from && (moment < to || (!looping && to >= 1))) visit(event);
    }
  };
  if (!looping) return visitLoop(0);
  const double last = std::floor(to);
  if (last >= 1) visitLoop(last - 1);
  visitLoop(last);
}

int64_t AnimationClip::MemorySize() const {
  size_t bytes = 0;
  for (const ClipTrack& track : tracks) bytes += sizeof track + track.values.size() * sizeof(TrackValue);
  return static_cast<int64_t>(bytes);
}

void AnimationClip::OnLoaded() {
  length = std::max(length, 0.0f);
  for (const ClipTrack& track : tracks) length = std::max(length, track.times->back());
  std::ranges::stable_sort(events, {}, &ClipEvent::time);
}

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
  type.Field("time", &ClipEvent::time)
      .Field("name", &ClipEvent::name)
      .Field("parameter", &ClipEvent::parameter)
      .ReadOnly("Time", &ClipEvent::time)
      .ReadOnly("Name", &ClipEvent::name)
      .ReadOnly("Parameter", &ClipEvent::parameter);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Field("tracks", &AnimationClip::tracks)
      .Field("events", &AnimationClip::events)
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Property("Length", &AnimationClip::Length)
      .Property("IsLooping", &AnimationClip::IsLooping, &AnimationClip::SetLooping)
      .Property("Events", &AnimationClip::Events)
      .Method(
          "AddEvent",
          [](AnimationClip& clip, float time, std::string name, std::string parameter) {
            clip.AddEvent({time, std::move(name), std::move(parameter)});
          },
          "");
}

}  // namespace Vell
