/*
 * Applies a sequence to bound objects for any given time. The constructor walks the track tree
 * once and makes a role for each track whose name has a binding; `Show` then sets every unmuted
 * role's object. Nothing is carried over from the time shown before, so times may come in any
 * order. The rigs are made on first use and kept.
 */
#include "engine/sequence/SequenceCast.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"

namespace Vell {
namespace {

float ClipTime(const SequenceSpan& span, float time) {
  // Times outside the span are held at its ends. Entering the clip at 1, with a start of 2 and
  // speed 2, time 5 gives 1 + 3 * 2 = 7; a looping clip 4 long wraps that to 3.
  const float seconds = span.clipStart + (Math::Clamp(time, span.start, span.End()) - span.start) * span.speed;
  // The strict comparison lets a span that ends exactly with its clip show the last pose instead
  // of the first.
  const bool wraps = span.clip && span.clip->IsLooping() && seconds > span.clip->Length();
  return wraps ? Math::Repeat(seconds, span.clip->Length()) : seconds;
}

}  // namespace

SequenceCast::SequenceCast(const Sequence& sequence, const std::map<std::string, Ref<GameObject>>& bindings)
    : duration(sequence.Duration()) {
  AddRoles(sequence.RootTracks(), {}, bindings);
}

void SequenceCast::AddRoles(const Sequence::Tracks& tracks, const Sequence::Tracks& above,
                            const std::map<std::string, Ref<GameObject>>& bindings) {
  for (const auto& track : tracks) {
    Sequence::Tracks lineage = above;
    lineage.push_back(track);
    if (const auto bound = bindings.find(track->name); bound != bindings.end())
      roles.push_back({lineage, bound->second});
    // The children are visited even when this track has no binding, so a group needs none.
    AddRoles(track->tracks, lineage, bindings);
  }
}

void SequenceCast::Show(float time) {
  for (Role& role : roles) {
    // The whole lineage is asked each time, so muting a group takes effect at once on the tracks
    // below it.
    if (!role.object || std::ranges::any_of(role.lineage, &SequenceTrack::muted)) continue;
    const SequenceTrackKind kind = role.lineage.back()->kind;
    if (kind == SequenceTrackKind::Activation) ShowActivation(role, time);
    if (kind == SequenceTrackKind::Animation) ShowAnimation(role, time);
  }
}

void SequenceCast::ShowActivation(const Role& role, float time) const {
  role.object->SetActive(std::ranges::any_of(role.lineage.back()->spans, [&](const SequenceSpan& span) {
    // The end is exclusive, so a span from 2 to 4 is inactive at 4. One that reaches the
    // sequence's end stays active there, where a held or finished sequence rests.
    return time >= span.start && (time < span.End() || span.End() >= duration);
  }));
}

void SequenceCast::ShowAnimation(Role& role, float time) {
  const std::vector<SequenceSpan>& spans = role.lineage.back()->spans;
  if (spans.empty()) return;
  if (!role.rig) {
    role.rig = std::make_unique<Rig>(role.object->GetTransform());
    // One bound clip per span, matched by index, so the spans must not change while this cast
    // lives.
    for (const SequenceSpan& span : spans) role.clips.push_back(role.rig->Bind(span.clip));
  }

  // Finds the last span that has started. Before the first start it stays at 0, and `ClipTime`
  // holds that span's opening pose.
  size_t newest = 0;
  while (newest + 1 < spans.size() && spans[newest + 1].start <= time) ++newest;
  const SequenceSpan& span = spans[newest];
  // With a start of 4 and a blend of 2, time 5 gives 0.5 to this span and 0.5 to the one before,
  // which is held at its last pose if it has ended. The first span has nothing to blend from.
  const float share = newest > 0 && span.blendIn > 0 ? Math::Clamp01((time - span.start) / span.blendIn) : 1;
  if (share < 1) role.rig->Add(role.clips[newest - 1], ClipTime(spans[newest - 1], time), 1 - share);
  role.rig->Add(role.clips[newest], ClipTime(span, time), share);
  role.rig->EndLayer(1);
  role.rig->Apply();
}

}  // namespace Vell
