/*
 * Runs one layer's state machine and blends its pose. The playing list holds the state that runs,
 * last, and before it those that fade out; Begin adds to it, EndFade trims it and AddPose mixes
 * it. Advance moves each playback, ends a finished fade and then looks for an open transition.
 * Enter, Update, Exit and clip events are queued in the shared context as they happen, with flags
 * on each playback that keep Enter and Exit to one apiece. Restart has to come before the first
 * Advance, since the constructor leaves the list empty.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Stored.h"

namespace Vell {
namespace {

/// How many states a run of interrupted fades may blend.
constexpr size_t mostPlaybacks = 4;

}  // namespace

LayerPlayer::LayerPlayer(const GraphData& graph, int index, LayerContext& context)
    : graph(graph), layer(graph.layers[index]), index(index), context(context), states(layer.states.size()) {
  using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;
  for (size_t i = 0; i < states.size(); ++i) {
    // The graph is shared by its animators, so each player works on its own copies of the
    // behaviours.
    Stored<Behaviours>::Clone(layer.states[i].behaviours, states[i].behaviours, CloneMap());
  }
  // Begin keeps the list within this size, so it does not have to grow during play.
  playing.reserve(mostPlaybacks);
}

void LayerPlayer::Restart() {
  weight = std::clamp(layer.weight, 0.0f, 1.0f);
  playing.clear();
  // A layer without states keeps an empty list, for which Advance and AddPose have nothing to do.
  if (!states.empty()) playing.emplace_back();
}

void LayerPlayer::Unbind() {
  // An empty binding no longer matches the state's clip, which makes AddPose bind it again.
  for (State& state : states) state.bound = {};
}

void LayerPlayer::Begin(int state, float normalizedTime, float fadeSeconds) {
  // Written as a negation so that a NaN duration cuts at once as well.
  if (!(fadeSeconds > 0)) {
    for (Playback& playback : playing) Leave(playback);
    playing.clear();
  } else {
    // The pose that shows now, blended or not, is what fades out.
    const float progress = FadeProgress();
    // Turns the current blend into fixed shares that add up to 1. When A to B is a quarter done
    // and C begins, A gets 0.75 and B 0.25. The older states are left now; the newest stays
    // current until the new fade ends.
    for (Playback& playback : std::span(playing).first(playing.size() - 1)) {
      playback.share *= 1 - progress;
      Leave(playback);
    }
    playing.back().share = progress;
    if (playing.size() == mostPlaybacks) {
      // The oldest gives its share to the next one, so that the sum stays 1: 0.1, 0.2, 0.3, 0.4
      // become 0.3, 0.3, 0.4. Its Exit is already queued by the loop above.
      playing[1].share += playing[0].share;
      playing.erase(playing.begin());
    }
  }
  const double time = std::isfinite(normalizedTime) ? normalizedTime : 0;
  playing.push_back({state, time, time});
  fadeElapsed = 0;
  fadeDuration = fadeSeconds;
}

void LayerPlayer::Advance(float seconds) {
  if (playing.empty()) return;
  for (Playback& playback : playing) Step(playback, seconds);
  // The absolute value lets a fade finish even when time runs backwards.
  fadeElapsed += std::abs(seconds);
  if (IsFading() && fadeElapsed >= fadeDuration) EndFade();

  const GraphTransition* transition = FindTransition();
  if (!transition) return;
  // Uses up the triggers that this transition tests; those of other transitions stay set.
  for (const GraphCondition& condition : transition->when) {
    const int parameter = condition.parameterIndex;
    if (graph.parameters[parameter].kind == ParameterKind::Trigger) context.values[parameter] = 0;
  }
  Begin(transition->stateIndex, transition->offset, transition->duration);
  // Queues Enter in this same advance. After a Begin from elsewhere, the next Step does it.
  Enter(playing.back());
}

void LayerPlayer::Step(Playback& playback, float seconds) {
  Enter(playback);
  const AnimatorStateInfo info = InfoOf(playback);
  playback.lastTime = playback.time;
  // Time is counted in lengths of the state: a 2 second clip at speed 0.5 has length 4, so 1
  // second with a multiplier of 2 adds 0.5. It grows for a negative speed too, and AddPose mirrors
  // it.
  const double step = seconds / info.length * std::abs(info.speedMultiplier);
  if (std::isfinite(step)) playback.time += step;
  // A state that was left keeps moving for the sake of its fading pose, but sends no more updates
  // or events.
  if (playback.left) return;

  Notify(LayerNotice::Kind::Update, playback);
  const Ref<AnimationClip> clip = ClipOf(playback.state);
  if (!clip || weight == 0 || info.speed * info.speedMultiplier < 0) return;
  clip->ForEachEvent(playback.lastTime, playback.time, info.loop, [&](const ClipEvent& event) {
    // The index comes from the event's address, so ForEachEvent must pass elements of Events()
    // itself and not copies.
    const auto place = static_cast<size_t>(&event - clip->Events().data());
    context.notices.push_back({LayerNotice::Kind::Event, index, playback.state, info, clip, place});
  });
}

void LayerPlayer::Enter(Playback& playback) {
  if (!playback.left && !std::exchange(playback.entered, true)) Notify(LayerNotice::Kind::Enter, playback);
}

void LayerPlayer::Leave(Playback& playback) {
  // A state that is left before its first step was not entered, and so gets no Exit either.
  if (!std::exchange(playback.left, true) && playback.entered) Notify(LayerNotice::Kind::Exit, playback);
}

void LayerPlayer::Notify(LayerNotice::Kind kind, const Playback& playback) {
  if (states[playback.state].behaviours.empty()) return;
  context.notices.push_back({kind, index, playback.state, InfoOf(playback)});
}

void LayerPlayer::EndFade() {
  // Just the second newest can still be without its Exit, because Begin has left all those before
  // it.
  Leave(playing[playing.size() - 2]);
  playing.erase(playing.begin(), playing.end() - 1);
}

const GraphTransition* LayerPlayer::FindTransition() const {
  const int newest = playing.back().state;
  // These come first and may interrupt a fade; the state's own transitions wait until it is over.
  // In both lists the first open one wins.
  for (const GraphTransition& transition : layer.anyState) {
    if ((transition.toSelf || transition.stateIndex != newest) && IsOpen(transition)) return &transition;
  }
  if (IsFading()) return nullptr;
  for (const GraphTransition& transition : layer.states[newest].transitions) {
    if (IsOpen(transition)) return &transition;
  }
  return nullptr;
}

bool LayerPlayer::IsOpen(const GraphTransition& transition) const {
  if (!std::ranges::all_of(transition.when, [this](const GraphCondition& each) { return Holds(each); })) return false;
  if (!transition.exitTime) return true;

  const Playback& playback = playing.back();
  const double sinceExit = playback.time - *transition.exitTime;
  if (sinceExit < 0) return false;
  // Conditions on a looping state get their chance once in each loop.
  const bool recurs = !transition.when.empty() && *transition.exitTime <= 1 && InfoOf(playback).loop;
  // True when the exit point was passed in the last step. With exit time 0.75, a step from 2.7 to
  // 2.8 gives 2 >= 1.95 and is open; the next, to 2.9, gives 2 >= 2.05 and is not.
  return !recurs || std::floor(sinceExit) >= playback.lastTime - *transition.exitTime;
}

bool LayerPlayer::Holds(const GraphCondition& condition) const {
  const double value = context.values[condition.parameterIndex];
  const bool isFloat = graph.parameters[condition.parameterIndex].kind == ParameterKind::Float;
  // A float 0.1 widened to double differs from the double 0.1, so the limit is rounded the same
  // way before the comparison.
  const double limit = isFloat ? static_cast<float>(condition.value) : condition.value;
  switch (condition.is) {
    case ConditionTest::True:
      return value != 0;
    case ConditionTest::False:
      return value == 0;
    case ConditionTest::Equals:
      return value == limit;
    case ConditionTest::NotEquals:
      return value != limit;
    case ConditionTest::Greater:
      return value > limit;
    case ConditionTest::Less:
      return value < limit;
  }
  return false;
}

void LayerPlayer::AddPose(Rig& rig) {
  if (weight == 0) return;
  const float progress = FadeProgress();
  for (const Playback& playback : playing) {
    const Ref<AnimationClip> clip = ClipOf(playback.state);
    if (!clip) continue;
    BoundClip& bound = states[playback.state].bound;
    // Binds on first use, after Unbind, and when the controller now gives another clip for this
    // state.
    if (bound.clip != clip) bound = rig.Bind(clip, layer.mask);

    const AnimatorStateInfo info = InfoOf(playback);
    // At 2.25 a looping state shows 0.25 of its clip, while one that does not loop holds its end.
    double phase = info.loop ? playback.time - std::floor(playback.time) : std::clamp(playback.time, 0.0, 1.0);
    if (info.speed * info.speedMultiplier < 0) phase = 1 - phase;
    const auto time = static_cast<float>(phase) * clip->Length();
    if (playing.size() == 1) return rig.AddLayer(bound, time, weight);
    // The shares of the old blend divide what the newest leaves over: 0.75 and 0.25 at progress
    // 0.4 become 0.45 and 0.15, which make 1 with the 0.4.
    const float share = &playback == &playing.back() ? progress : playback.share * (1 - progress);
    rig.Add(bound, time, share);
  }
  rig.EndLayer(weight);
}

Ref<AnimationClip> LayerPlayer::ClipOf(int state) const {
  const Ref<AnimationClip>& original = layer.states[state].clip;
  return context.controller ? context.controller->ClipFor(original) : original;
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playback& playback) const {
  const GraphState& state = layer.states[playback.state];
  const Ref<AnimationClip> clip = ClipOf(playback.state);
  // A missing or empty clip counts as one second, which keeps the division in Step away from 0.
  const float clipLength = clip && clip->Length() > 0 ? clip->Length() : 1;
  const int speedParameter = state.speedParameterIndex;
  return {.fullPathHash = state.fullPathHash,
          .shortNameHash = state.shortNameHash,
          .tagHash = state.tagHash,
          .normalizedTime = static_cast<float>(playback.time),
          .length = state.speed != 0 ? clipLength / std::abs(state.speed) : INFINITY,
          .speed = state.speed,
          .speedMultiplier = speedParameter < 0 ? 1 : static_cast<float>(context.values[speedParameter]),
          .loop = state.loop.value_or(clip && clip->IsLooping())};
}

AnimatorStateInfo LayerPlayer::Current() const {
  return playing.empty() ? AnimatorStateInfo() : InfoOf(playing[playing.size() - (IsFading() ? 2 : 1)]);
}

AnimatorStateInfo LayerPlayer::Next() const { return IsFading() ? InfoOf(playing.back()) : AnimatorStateInfo(); }

}  // namespace Vell
