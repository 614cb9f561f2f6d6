#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"

namespace Halcyra {

/// An animator event as content writes it: a name and a text for the listeners.
struct AnimatorAction {
  static void Describe(Vell::TypeBuilder<AnimatorAction>& type);

  const std::string& EventName() const { return eventName; }
  const std::string& EventParam() const { return eventParam; }

  /// Raises the event on the `AnimatorEventDispatcher` of the animator's own object; without one nothing happens.
  void TriggerAction(Vell::Animator& animator, const Vell::AnimatorStateInfo& stateInfo) const;

  /// The name that the dispatcher's listeners wait for, matched exactly, case included.
  std::string eventName;
  std::string eventParam;  ///< May be empty.
};

/// Raises its actions, in order, when its state is entered and when it is left.
class AnimatorStateBehaviour final : public Vell::StateBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorStateBehaviour>& type);

  void OnStateEnter(Vell::Animator& animator, const Vell::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Vell::Animator& animator, const Vell::AnimatorStateInfo& state, int layer) override;

  std::vector<AnimatorAction> enterActions;  ///< Raised, in order, as the state is entered.
  std::vector<AnimatorAction> exitActions;   ///< Raised, in order, as the state is left.
};

/// Raises events at moments within each loop of its state.
class AnimatorTimelineBehaviour final : public Vell::StateBehaviour {
 public:
  /// One event and its moment, with what it has seen of the state's loops.
  struct TimelineEvent {
    static void Describe(Vell::TypeBuilder<TimelineEvent>& type);

    float NormalizedTime() const { return normalizedTime; }
    void SetNormalizedTime(float value) { normalizedTime = value; }
    /// The name of the event that fires at this moment.
    const std::string& EventName() const { return action.eventName; }
    /// The text that the event's listeners get; may be empty.
    const std::string& EventParam() const { return action.eventParam; }
    int LoopCount() const { return loopCount; }
    /// Whether the event has fired in the current loop; entering the state clears it.
    bool HasTriggered() const { return hasTriggered; }

    void TriggerAction(Vell::Animator& animator, const Vell::AnimatorStateInfo& stateInfo) const {
      action.TriggerAction(animator, stateInfo);
    }

    /// A share of the state's length: 0 its start, 1 its end. Outside 0 to 1 it never catches up a missed loop;
    /// above 1 it never fires, below 0 it fires at the first update of every loop.
    float normalizedTime = 0;
    AnimatorAction action;  ///< The event raised at that moment: its name and its parameter.
    int loopCount = 0;      ///< The loop of the state last seen.
    bool hasTriggered = false;
  };

  static void Describe(Vell::TypeBuilder<AnimatorTimelineBehaviour>& type);

  /// Copies, for reading.
  const std::vector<TimelineEvent>& TimelineEvents() const { return timelineEvents; }
  /// Gives each event whose name the table holds that time.
  void ReplaceTimes(const std::map<std::string, float>& times);

  void OnStateEnter(Vell::Animator& animator, const Vell::AnimatorStateInfo& state, int layer) override;
  /// Each event fires once per loop. When an update crosses into a new loop before an event fired, it fires for the
  /// loop it missed, and again at once if the new loop is already past its moment.
  void OnStateUpdate(Vell::Animator& animator, const Vell::AnimatorStateInfo& state, int layer) override;

  std::vector<TimelineEvent> timelineEvents;
};

/// Resets named triggers when its state is entered and when it is left.
class AnimatorResetBehaviour final : public Vell::StateBehaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorResetBehaviour>& type);

  void OnStateEnter(Vell::Animator& animator, const Vell::AnimatorStateInfo& state, int layer) override;
  void OnStateExit(Vell::Animator& animator, const Vell::AnimatorStateInfo& state, int layer) override;

  std::vector<std::string> enterResets;  ///< Names of the triggers reset as the state is entered.
  std::vector<std::string> exitResets;   ///< Names of the triggers reset as the state is left.
  // Hashed at first use; the names are then dropped.
  std::vector<int> enterResetKeys;
  std::vector<int> exitResetKeys;
};

}  // namespace Halcyra
