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

enum class ParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// A value that the game sets and that transitions test.
struct AnimatorParameter {
  static void Describe(TypeBuilder<AnimatorParameter>& type);

  std::string name;
  ParameterKind kind = ParameterKind::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;

  int nameHash = 0;
};

enum class ConditionTest { True, False, Equals, NotEquals, Greater, Less };

/// A test of one parameter. A trigger that lets a transition start is reset by it.
struct GraphCondition {
  static void Describe(TypeBuilder<GraphCondition>& type);

  std::string parameter;
  ConditionTest is = ConditionTest::True;
  double value = 0;

  int parameterIndex = -1;
};

/// A way to another state, taken when all its conditions hold.
struct GraphTransition {
  static void Describe(TypeBuilder<GraphTransition>& type);

  std::string to;
  std::vector<GraphCondition> when;
  std::optional<float> exitTime;  ///< The normalised time to wait for; 1 when there is no condition either.
  float duration = 0;             ///< Seconds of cross-fade.
  float offset = 0;               ///< The normalised time at which the other state begins.
  bool toSelf = false;            ///< Whether one from any state restarts its own destination.

  int stateIndex = -1;
};

/// One state of a controller's layer: the clip it plays, how fast and whether it loops, and the transitions that
/// leave it.
struct GraphState {
  static void Describe(TypeBuilder<GraphState>& type);

  std::string name;
  std::string tag;
  Ref<AnimationClip> clip;   ///< Without one the state moves nothing and is a second long.
  std::optional<bool> loop;  ///< Overrules the clip.
  float speed = 1;           ///< Below 0 the clip plays backwards.
  std::string speedParameter;
  std::vector<GraphTransition> transitions;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;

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

  std::string name = "Base";
  float weight = 1;
  std::vector<std::string> mask;   ///< The branches that the layer moves; all when empty.
  std::vector<GraphState> states;  ///< The layer starts in the first.
  std::vector<GraphTransition> anyState;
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
