#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Bobs its element up and down by `distance` local units; all instances move in the same phase, from one shared
/// value that runs from -1 to 1 and back while any instance is enabled.
class FloatTween final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<FloatTween>& type);

  /// Loops per second, there or back, of the shared value; it takes effect when the shared value starts again.
  static int Speed();
  static void SetSpeed(int value);
  /// The shared phase, -1 to 1.
  static float FloatValue();
  /// The enabled instances.
  static int BehaviourCount();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  float distance = 10;  ///< How far above and below its place the element goes, in local units.

 private:
  Vell::Vector3 originalPos;  ///< The local position that it bobs about, taken at start.
};

/// Hides its object a fixed time of game time after it was shown.
class DelaySetDisactive final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<DelaySetDisactive>& type);

  void OnEnable() override;

  float delayTime = 5;  ///< Seconds.

 private:
  static Vell::Task Countdown(Vell::Ref<DelaySetDisactive> self, float seconds);
};

}  // namespace Halcyra
