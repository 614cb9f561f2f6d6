#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/NameHash.h"
#include "engine/object/Ref.h"

namespace Vell {

class AnimationClip;
class StateBehaviour;

/// The kind of value that an animator parameter holds. A trigger is a flag that the transition it lets start resets.
enum class ParameterKind {
  Float = 1,    ///< A number with a fraction, such as a pace.
  Int = 3,      ///< A whole number, such as a status.
  Bool = 4,     ///< A flag that stays as the game sets it.
  Trigger = 9,  ///< A flag that stays set until a transition that tests it starts, or `ResetTrigger`.
};

/// A value that the game sets and that transitions test.
struct AnimatorParameter {
  static void Describe(TypeBuilder<AnimatorParameter>& type);

  std::string name;                           ///< What conditions and `Animator.SetFloat` and the like call it.
  ParameterKind kind = ParameterKind::Float;  ///< Which of the values below it starts with.
  float defaultFloat = 0;                     ///< The value of a `Float` parameter when the animator starts.
  int defaultInt = 0;                         ///< The value of an `Int` parameter when the animator starts.
  bool defaultBool = false;                   ///< Whether a `Bool` or `Trigger` parameter starts set.

  int nameHash = 0;  ///< `Animator.Hash` of the name, which stands for it wherever a name is taken.
};

/// How a condition compares its parameter with its value. `True` and `False` test a flag or trigger, or whether a
/// number is other than 0.
enum class ConditionTest {
  True,       ///< The flag or trigger is set, or the number is other than 0.
  False,      ///< The flag or trigger is not set, or the number is 0.
  Equals,     ///< The number is the condition's value.
  NotEquals,  ///< The number is not the condition's value.
  Greater,    ///< The number is above the condition's value.
  Less,       ///< The number is below the condition's value.
};

/// A test of one parameter. A trigger that lets a transition start is reset by it.
struct GraphCondition {
  static void Describe(TypeBuilder<GraphCondition>& type);

  std::string parameter;                   ///< The name of the graph's parameter that is tested.
  ConditionTest is = ConditionTest::True;  ///< How the parameter is compared with `value`.
  double value = 0;  ///< The number that `Equals`, `NotEquals`, `Greater` and `Less` compare with.

  int parameterIndex = -1;
};

/// A way to another state, taken when all its conditions hold.
struct GraphTransition {
  static void Describe(TypeBuilder<GraphTransition>& type);

  std::string to;                    ///< The name of the state that the transition leads to, in the same layer.
  std::vector<GraphCondition> when;  ///< All must hold for the transition to start; none waits for `exitTime` alone.
  std::optional<float> exitTime;     ///< The normalised time to wait for; 1 when there is no condition either.
  float duration = 0;                ///< Seconds of cross-fade.
  float offset = 0;                  ///< The normalised time at which the other state begins.
  bool toSelf = false;               ///< Whether one from any state restarts its own destination.

  int stateIndex = -1;
};

/// One state of a controller's layer: the clip it plays, how fast and whether it loops, and the transitions that
/// leave it.
struct GraphState {
  static void Describe(TypeBuilder<GraphState>& type);

  std::string name;  ///< Unique in its layer; `Play` and `IsName` take it alone or after the layer's name and a dot.
  std::string tag;   ///< A name that several states may share, for `IsTag`; empty for none.
  Ref<AnimationClip> clip;                   ///< Without one the state moves nothing and is a second long.
  std::optional<bool> loop;                  ///< Overrules the clip.
  float speed = 1;                           ///< Below 0 the clip plays backwards.
  std::string speedParameter;                ///< A float parameter that multiplies `speed`; empty for none.
  std::vector<GraphTransition> transitions;  ///< Tried in order each frame; the first that may start is taken.
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;  ///< Code told when the state begins, plays and ends.

  int shortNameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  int speedParameterIndex = -1;
};

/// A state machine whose pose overrides that of the layers before it.
struct GraphLayer {
  static void Describe(TypeBuilder<GraphLayer>& type);

  /// The index of the state with that short or full name, or -1.
  int FindState(NameHash state) const;

  std::string name = "Base";       ///< Names the layer for `FindLayer` and before the full names of its states.
  float weight = 1;                ///< From 0 to 1: how far the layer's pose replaces that of the layers before it.
  std::vector<std::string> mask;   ///< The branches that the layer moves; all when empty.
  std::vector<GraphState> states;  ///< The layer starts in the first.
  std::vector<GraphTransition> anyState;  ///< Transitions tried from every state before the state's own.
};

/// The unchanging contents of a graph, shared by its animators.
struct GraphData {
  /// Fills in the hashes and indices. Throws when a name is unknown or given twice.
  void Link();
  /// The index of a parameter, or -1.
  int FindParameter(NameHash name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<GraphLayer> layers;
};

}  // namespace Vell
