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
    int ID = 0;
    Vell::ParameterKind ParameterType = Vell::ParameterKind::Float;
    bool BooleanValue = false;  ///< For a trigger: set it, or reset it.
    int IntegerValue = 0;
    float FloatValue = 0;
  };

  static void Describe(Vell::TypeBuilder<AnimatorParameterGroup>& type);

  Vell::Animator* GetAnimator() const;
  /// Applies every value in order; nothing without an animator.
  void SetParameters();

 private:
  void OnStart() override;
  Vell::Task SetParametersOnceReady();

  Vell::Ref<Vell::Animator> animator;
  bool activeOnInitialize = true;  ///< When false the group acts only when asked.
  std::vector<Parameter> parameters;
};

}  // namespace Halcyra
