#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/reflect/Value.h"

namespace Vell {
class Animator;
}

namespace Halcyra {

/// Copies named parameters from another animator to the one beside it, every frame: the flags, the integers, then
/// the numbers.
class AnimatorSynchronizer final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorSynchronizer>& type);

  Vell::Animator* Source() const;
  void SetSource(Vell::Animator* value);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// The animator whose values are copied; while none is set, nothing is copied.
  Vell::Ref<Vell::Animator> source;
  std::vector<std::string> booleanParams;  ///< Names of the flags to copy; read once, when the component is made.
  std::vector<std::string> integerParams;  ///< Names of the integers to copy; read once, when the component is made.
  std::vector<std::string> floatParams;    ///< Names of the numbers to copy; read once, when the component is made.

  Vell::Ref<Vell::Animator> animator;
  // Hashed when created; the names are then dropped.
  std::vector<int> booleanParamKeys;
  std::vector<int> integerParamKeys;
  std::vector<int> floatParamKeys;
};

/// Keeps the animator beside it as it was across a disable: its parameters, and each layer's state, which starts
/// again from its beginning.
class PreserveAnimatorOnDisable final : public Vell::Behaviour {
 public:
  /// A parameter's value; nil for a trigger.
  struct AnimParam {
    static void Describe(Vell::TypeBuilder<AnimParam>& type);

    int Type = 0;      ///< 1 number, 3 integer, 4 flag, 9 trigger.
    int NameHash = 0;  ///< The animator's hash of the parameter's name.
    Vell::Value Data;  ///< The number, integer or flag that the parameter held.
  };

  static void Describe(Vell::TypeBuilder<PreserveAnimatorOnDisable>& type);

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Vell::Ref<Vell::Animator> animator;
  std::vector<AnimParam> parameters;
  std::vector<int> layerState;  ///< The short name hash of each layer's state.
};

/// Marks an animator for the content tools; it does nothing by itself.
class AnimatorOptimizer final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<AnimatorOptimizer>& type);
};

}  // namespace Halcyra
