/*
 * Turns the component's list of event times into a lookup table and hands it to each timeline
 * behaviour of the animator. This runs on every enabling and whenever `RefreshEventTimeline` is
 * called, also from scripts.
 */
#include "actors/animation/ActorTimelineEvent.h"

#include "actors/animation/AnimatorStateBehaviours.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Halcyra {

using namespace Vell;

// Looked up once and kept; without an animator the reference stays empty and each refresh returns
// early.
void ActorTimelineEvent::OnCreate() { animator = GetComponent<Animator>(); }

void ActorTimelineEvent::RefreshEventTimeline() {
  if (!animator || !animator->Controller()) return;
  std::map<std::string, float> lookup;
  for (const EventTime& time : eventTimes) {
    // The whole table is built before any behaviour is touched. If "Hit" is listed at 0.2 and
    // again at 0.5, the second `emplace` fails and the refresh ends with every timeline as it was.
    if (!lookup.emplace(time.EventName, time.NormalizedTime).second) {
      Log::Error("[ActorTimelineEvent]The event \"{}\" has two times on {}.", time.EventName, GetGameObject().Name());
      return;
    }
  }
  for (AnimatorTimelineBehaviour* behaviour : animator->GetBehaviours<AnimatorTimelineBehaviour>()) {
    ReplaceTimeline(*behaviour, lookup);
  }
}

void ActorTimelineEvent::ReplaceTimeline(AnimatorTimelineBehaviour& behaviour,
                                         const std::map<std::string, float>& lookup) {
  behaviour.ReplaceTimes(lookup);
}

void ActorTimelineEvent::EventTime::Describe(TypeBuilder<EventTime>& type) {
  type.ScriptName("ActorTimelineEvent.EventTime")
      .PublicField("EventName", &EventTime::EventName)
      .PublicField("NormalizedTime", &EventTime::NormalizedTime);
}

void ActorTimelineEvent::Describe(TypeBuilder<ActorTimelineEvent>& type) {
  type.Field("eventTimes", &ActorTimelineEvent::eventTimes)
      .Method("RefreshEventTimeline", &ActorTimelineEvent::RefreshEventTimeline)
      .Static("ReplaceTimeline", &ActorTimelineEvent::ReplaceTimeline);
}

}  // namespace Halcyra
