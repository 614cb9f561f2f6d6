/*
 * Turns a loaded tree of tracks into data that can be played. `OnLoaded` puts spans in order and
 * works out a missing duration, and the players rely on both. The flat lists of tracks are built
 * anew on each call but share the track objects with the tree.
 */
#include "engine/sequence/Sequence.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {
namespace {

void Collect(const Sequence::Tracks& tracks, Sequence::Tracks& all) {
  for (const auto& track : tracks) {
    // Checked before the track is used, so a null at any depth fails the load from `OnLoaded`.
    if (!track) throw Error("A track is null");
    all.push_back(track);
    Collect(track->tracks, all);
  }
}

}  // namespace

float SequenceSpan::End() const {
  if (duration > 0 || !clip || speed <= 0) return start + duration;
  // The rest of the clip, shortened or stretched by the speed. A start of 3, a clip of 5 seconds
  // entered at 1 and a speed of 2 end at 3 + 4 / 2 = 5.
  return start + std::max(clip->Length() - clipStart, 0.0f) / speed;
}

Sequence::Tracks Sequence::AllTracks() const {
  Tracks all;
  Collect(tracks, all);
  return all;
}

Sequence::Tracks Sequence::Outputs() const {
  Tracks outputs = AllTracks();
  // Removing a group leaves its children, as the list is already flat.
  std::erase_if(outputs, [](const auto& track) { return track->kind == SequenceTrackKind::Group; });
  return outputs;
}

void Sequence::OnLoaded() {
  float end = 0;
  for (const auto& track : AllTracks()) {
    // The list is a copy, but its pointers lead to the sequence's own tracks, so the sort lasts.
    // Spans with equal starts keep their order.
    std::ranges::stable_sort(track->spans, {}, &SequenceSpan::start);
    for (const SequenceSpan& span : track->spans) end = std::max(end, span.End());
  }
  if (duration <= 0) duration = end;
}

void SequenceSpan::Describe(TypeBuilder<SequenceSpan>& type) {
  type.Unnamed()
      .Field("start", &SequenceSpan::start)
      .Field("duration", &SequenceSpan::duration)
      .Field("clip", &SequenceSpan::clip)
      .Field("clipStart", &SequenceSpan::clipStart)
      .Field("speed", &SequenceSpan::speed)
      .Field("blendIn", &SequenceSpan::blendIn);
}

void SequenceTrack::Describe(TypeBuilder<SequenceTrack>& type) {
  type.Field("name", &SequenceTrack::name)
      .Field("kind", &SequenceTrack::kind)
      .Field("muted", &SequenceTrack::muted)
      .Field("spans", &SequenceTrack::spans)
      .Field("tracks", &SequenceTrack::tracks)
      .ReadOnly("Name", &SequenceTrack::name)
      .ReadOnly("Kind", &SequenceTrack::kind)
      .ReadOnly("Tracks", &SequenceTrack::tracks)
      .Property("Muted", &SequenceTrack::muted);
}

void Sequence::Describe(TypeBuilder<Sequence>& type) {
  type.Field("tracks", &Sequence::tracks)
      .Field("duration", &Sequence::duration)
      .Property("Duration", &Sequence::Duration)
      .Property("RootTracks", &Sequence::RootTracks)
      .Property("Outputs", &Sequence::Outputs);
}

}  // namespace Vell
