#pragma once

namespace Vell {
template <class T>
class TypeBuilder;
}

namespace Halcyra {

/// Reports scene content that breaks the scene rules, as errors that name the object and the scene: particle effects
/// that no `GameObjectAttach` loads, attach points without a `CameraCullObj`, colliders under "Main/Models", and,
/// unless high performance is allowed, water drawn with "Water/RefractWaveWater". It changes nothing.
class SceneOptimizeHelper {
 public:
  static void Describe(Vell::TypeBuilder<SceneOptimizeHelper>& type);

  /// Logs each breach of the scene rules it finds; with `allowHighPerformance` the refracting water is allowed.
  void CheckScene(bool allowHighPerformance);
  /// Models have no rules of their own yet.
  void CheckSceneModel() {}

  bool isAllowHighPerformance = false;  ///< Allows the refracting water; the last `CheckScene` sets it.

 private:
  static void CheckEffects();
  static void CheckComponents();
  static void CheckWater();
};

}  // namespace Halcyra
