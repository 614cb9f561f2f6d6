/*
 * Plays a set of clip states and writes their blended pose to the objects once a frame. States are
 * made late: a changed clip list only clears a flag, and the next call of `States` makes those
 * that are lacking. `CrossFade` starts one state and stops the rest, then `Work` advances the
 * playing ones, samples them, stops those that have ended and raises their events, in that order.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

#include "engine/application/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vell {

void ClipPlayer::SetClip(const Ref<AnimationClip>& value) {
  clip = value;
  // Only asks for another round of adoption; states that exist already, the former default clip's
  // included, stay.
  hasAdoptedClips = false;
}

void ClipPlayer::SetClips(std::vector<Ref<AnimationClip>> values) {
  clips = std::move(values);
  hasAdoptedClips = false;
}

void ClipPlayer::Adopt(const Ref<AnimationClip>& adopted) {
  // The search is by clip and not by name, so adopting again neither doubles a state nor resets
  // its time.
  if (!adopted || std::ranges::find(states, adopted, &ClipState::Clip) != states.end()) return;
  states.push_back(std::make_shared<ClipState>(adopted->Name(), adopted, wrap));
}

void ClipPlayer::AddClip(const Ref<AnimationClip>& added, const std::string& name) {
  if (!added) throw Error("The clip to add as \"{}\" is missing", name);
  // The player's own clips must be adopted first: adopted later, they would come after this one,
  // and one of the same name would not be replaced.
  States();
  std::erase_if(states, [&](const auto& state) { return state->Name() == name; });
  states.push_back(std::make_shared<ClipState>(name, added, wrap));
}

const std::vector<std::shared_ptr<ClipState>>& ClipPlayer::States() {
  if (!std::exchange(hasAdoptedClips, true)) {
    Adopt(clip);
    for (const Ref<AnimationClip>& each : clips) Adopt(each);
  }
  return states;
}

std::shared_ptr<ClipState> ClipPlayer::FindState(std::string_view name) {
  for (const auto& state : States()) {
    // States always hold a clip, so without a default clip the empty name finds nothing and `Play`
    // returns false.
    if (name.empty() ? state->Clip() == clip : state->Name() == name) return state;
  }
  return nullptr;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
  const auto chosen = FindState(name);
  if (!chosen) return false;
  for (const auto& state : states) state == chosen ? state->Start(seconds) : state->Stop(seconds);
  return true;
}

void ClipPlayer::Stop() {
  for (const auto& state : states) state->Stop(0);
}

bool ClipPlayer::IsPlaying() const { return std::ranges::any_of(states, &ClipState::IsPlaying); }

void ClipPlayer::Sample() {
  if (!IsPlaying()) return;
  if (!rig) rig = std::make_unique<Rig>(GetTransform());
  for (const auto& state : states) {
    // Clips that are fading add their poses to the same layer, each with its own weight, before
    // the layer is ended and applied.
    if (state->IsPlaying()) state->AddPose(*rig);
  }
  rig->EndLayer(1);
  rig->Apply();
}

void ClipPlayer::OnEnable() {
  JoinFrame(*this, FrameWork::Animation);
  if (playAutomatically) Play();
}

void ClipPlayer::Work() {
  std::vector<ClipEvent> events;
  for (const auto& state : states) {
    if (state->IsPlaying()) state->Advance(Time::DeltaTime(), events);
  }
  // Sampling comes before the ended clips are stopped, since stopping rewinds them and their last
  // pose would never be shown.
  Sample();
  for (const auto& state : states) {
    if (state->HasEnded()) state->Stop(0);
  }
  // Events wait in a local list until the loops over `states` are over, because a handler may add
  // clips or start others.
  for (const ClipEvent& event : events) clipEvents.InvokeGuarded(event);
}

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
  type.Field("clip", &ClipPlayer::clip)
      .Field("clips", &ClipPlayer::clips)
      .Field("wrap", &ClipPlayer::wrap)
      .Field("playAutomatically", &ClipPlayer::playAutomatically)
      .Property("Clip", &ClipPlayer::Clip, &ClipPlayer::SetClip)
      .Property("PlaysAutomatically", &ClipPlayer::playAutomatically)
      .Property("States", &ClipPlayer::States)
      .Property("IsPlaying", &ClipPlayer::IsPlaying)
      .ReadOnly("ClipEvents", &ClipPlayer::clipEvents)
      .Method("AddClip", &ClipPlayer::AddClip)
      .Method("FindState", &ClipPlayer::FindState, "")
      .Method("Play", &ClipPlayer::Play, "")
      .Method("CrossFade", &ClipPlayer::CrossFade, 0.3)
      .Method("Stop", &ClipPlayer::Stop)
      .Method("Sample", &ClipPlayer::Sample);
}

}  // namespace Vell
