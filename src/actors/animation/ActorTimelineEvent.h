#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

class AnimatorTimelineBehaviour;

/// Retimes the timeline events of the animator beside it, by event name, whenever it is enabled or asked. Only this
/// animator's own behaviours change.
class ActorTimelineEvent final : public Vell::Behaviour {
 public:
  /// The moment that events of one name take.
  struct EventTime {
    static void Describe(Vell::TypeBuilder<EventTime>& type);

    std::string EventName;  ///< The timeline events of this name, matched exactly, case included.
    /// Where in each loop of the state they fire: 0 its start, 1 its end.
    float NormalizedTime = 0;
  };

  static void Describe(Vell::TypeBuilder<ActorTimelineEvent>& type);

  /// Nothing without an animator and its controller. Two times for one name are an error, and nothing changes.
  void RefreshEventTimeline();
  /// Gives each event of the behaviour whose name the table holds that time.
  static void ReplaceTimeline(AnimatorTimelineBehaviour& behaviour, const std::map<std::string, float>& lookup);

 private:
  void OnCreate() override;
  void OnEnable() override { RefreshEventTimeline(); }

  /// The times to give, one per event name; a name that no timeline event has is left out quietly.
  std::vector<EventTime> eventTimes;
  Vell::Ref<Vell::Animator> animator;
};

}  // namespace Halcyra
