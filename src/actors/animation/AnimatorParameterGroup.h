#pragma once

#include <string>
#include <vector>

#include "engine/animation/GraphData.h"
#include "engine/object/Behaviour.h"
#include "engine/tasks/Task.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// Applies a list of parameter values to an animator: by itself once the animator is ready, and whenever asked.
class AnimatorParameterGroup final : public Vell::Behaviour {
 public:
  /// One value, found by the hash of its parameter's name.
  struct Parameter {
    static void Describe(Vell::TypeBuilder<Parameter>& type);

    std::string Name;  ///< For the reader; `ID` is what counts.
    int ID = 0;        ///< The animator's hash of the parameter's name.
    /// Which of the values below is applied, and how: a number, an integer, a flag or a trigger.
    Vell::ParameterKind ParameterType = Vell::ParameterKind::Float;
    bool BooleanValue = false;  ///< For a trigger: set it, or reset it.
    int IntegerValue = 0;       ///< Applied to an integer parameter.
    float FloatValue = 0;       ///< Applied to a number parameter.
  };

  static void Describe(Vell::TypeBuilder<AnimatorParameterGroup>& type);

  Vell::Animator* GetAnimator() const;
  /// Applies every value in order; nothing without an animator.
  void SetParameters();

 private:
  void OnStart() override;
  Vell::Task SetParametersOnceReady();

  /// The animator that the values go to; none leaves the group idle.
  Vell::Ref<Vell::Animator> animator;
  bool activeOnInitialize = true;     ///< When false the group acts only when asked.
  std::vector<Parameter> parameters;  ///< Applied in this order, a later value of one name winning.
};

}  // namespace Halcyra
