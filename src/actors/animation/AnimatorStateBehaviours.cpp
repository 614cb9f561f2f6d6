/*
 * Ties animator states to events and trigger resets through the state callbacks. Entering a state,
 * leaving it or reaching a moment in it leads to `AnimatorAction::TriggerAction`, which hands the
 * event to the dispatcher on the animator's object. The timeline keeps its progress in its own
 * entries, cleared on enter and advanced on update. Resets raise no event and go straight to the
 * animator by hash.
 */
#include "actors/animation/AnimatorStateBehaviours.h"

#include "actors/animation/AnimatorEventDispatcher.h"
#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

namespace {

void Raise(const std::vector<AnimatorAction>& actions, Animator& animator, const AnimatorStateInfo& state) {
  // By index: a listener may do anything to the animator, but the behaviour and its actions stay.
  for (size_t i = 0; i < actions.size(); ++i) actions[i].TriggerAction(animator, state);
}

// Names are hashed on the first call and then emptied, so later calls use the stored keys. Filling
// the names again replaces the whole key list at the next call.
void ResetTriggers(std::vector<std::string>& names, std::vector<int>& keys, Animator& animator) {
  if (!names.empty()) {
    keys.clear();
    for (const std::string& name : names) keys.push_back(Animator::Hash(name));
    names.clear();
  }
  for (const int key : keys) animator.ResetTrigger(key);
}

}  // namespace

void AnimatorAction::TriggerAction(Animator& animator, const AnimatorStateInfo& stateInfo) const {
  // Looked up at each call and not added when absent, so a dispatcher that arrives while the state
  // plays gets the events from then on.
  if (auto* dispatcher = animator.GetComponent<AnimatorEventDispatcher>()) {
    dispatcher->DispatchEvent(eventName, eventParam, stateInfo);
  }
}

void AnimatorStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
  Raise(enterActions, animator, state);
}

void AnimatorStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
  Raise(exitActions, animator, state);
}

void AnimatorTimelineBehaviour::ReplaceTimes(const std::map<std::string, float>& times) {
  for (TimelineEvent& entry : timelineEvents) {
    // Entries that share a name all get the same time. Progress is left alone: an entry that has
    // already fired in this loop stays quiet until the next one, even if its new time lies ahead.
    const auto found = times.find(entry.action.eventName);
    if (found != times.end()) entry.normalizedTime = found->second;
  }
}

void AnimatorTimelineBehaviour::OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                                             int /*layer*/) {
  // Without this, a fired entry left at loop 3 by the last visit would stay silent in the new one
  // until loop 4.
  for (TimelineEvent& entry : timelineEvents) {
    entry.hasTriggered = false;
    entry.loopCount = 0;
  }
}

void AnimatorTimelineBehaviour::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
  const float time = state.normalizedTime;
  const int loop = Math::FloorToInt(time);
  const float withinLoop = time - static_cast<float>(loop);
  for (size_t i = 0; i < timelineEvents.size(); ++i) {
    // Catching up fires once however many loops were skipped. With a moment of 0.9 and updates at
    // 0.8 and then 1.95, the entry fires here for loop 0 and again below, since 0.95 is past 0.9.
    // A moment of exactly 1 fires only here, because the share within a loop stays below 1.
    if (loop > timelineEvents[i].loopCount) {
      if (timelineEvents[i].hasTriggered) {
        timelineEvents[i].hasTriggered = false;
      } else if (timelineEvents[i].normalizedTime >= 0 && timelineEvents[i].normalizedTime <= 1) {
        timelineEvents[i].TriggerAction(animator, state);
      }
      // A listener may have cleared or replaced the list.
      if (i >= timelineEvents.size()) return;
      timelineEvents[i].loopCount = loop;
    }
    if (!timelineEvents[i].hasTriggered && timelineEvents[i].normalizedTime <= withinLoop) {
      // Marked before the call, because a listener may shrink the list and leave no entry at this
      // index to write to.
      timelineEvents[i].hasTriggered = true;
      timelineEvents[i].TriggerAction(animator, state);
      if (i >= timelineEvents.size()) return;
    }
  }
}

void AnimatorResetBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
  ResetTriggers(enterResets, enterResetKeys, animator);
}

void AnimatorResetBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
  ResetTriggers(exitResets, exitResetKeys, animator);
}

void AnimatorAction::Describe(TypeBuilder<AnimatorAction>& type) {
  type.Field("eventName", &AnimatorAction::eventName)
      .Field("eventParam", &AnimatorAction::eventParam)
      .Property("EventName", &AnimatorAction::EventName)
      .Property("EventParam", &AnimatorAction::EventParam);
}

void AnimatorStateBehaviour::Describe(TypeBuilder<AnimatorStateBehaviour>& type) {
  type.Field("enterActions", &AnimatorStateBehaviour::enterActions)
      .Field("exitActions", &AnimatorStateBehaviour::exitActions)
      .Property("enterActions", &AnimatorStateBehaviour::enterActions)
      .Property("exitActions", &AnimatorStateBehaviour::exitActions);
}

void AnimatorTimelineBehaviour::TimelineEvent::Describe(TypeBuilder<TimelineEvent>& type) {
  type.ScriptName("AnimatorTimelineBehaviour.TimelineEvent")
      .Field("normalizedTime", &TimelineEvent::normalizedTime)
      .Field("action", &TimelineEvent::action)
      .Property("NormalizedTime", &TimelineEvent::NormalizedTime, &TimelineEvent::SetNormalizedTime)
      .Property("EventName", &TimelineEvent::EventName)
      .Property("EventParam", &TimelineEvent::EventParam)
      .Property("LoopCount", &TimelineEvent::LoopCount)
      .Property("HasTriggered", &TimelineEvent::HasTriggered);
}

void AnimatorTimelineBehaviour::Describe(TypeBuilder<AnimatorTimelineBehaviour>& type) {
  type.Field("timelineEvents", &AnimatorTimelineBehaviour::timelineEvents)
      .Property("TimelineEvents", &AnimatorTimelineBehaviour::TimelineEvents);
}

// Only the names are registered; the keys are derived from them by `ResetTriggers`.
void AnimatorResetBehaviour::Describe(TypeBuilder<AnimatorResetBehaviour>& type) {
  type.Field("enterResets", &AnimatorResetBehaviour::enterResets)
      .Field("exitResets", &AnimatorResetBehaviour::exitResets);
}

}  // namespace Halcyra
