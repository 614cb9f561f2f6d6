#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Switches objects and behaviours on and off with the quality level.
class QualityControlActive final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<QualityControlActive>& type);

  /// An object or a behaviour, and for each level whether it is on.
  struct ControlItem {
    static void Describe(Vell::TypeBuilder<ControlItem>& type);

    Vell::Ref<Vell::Object> target;   ///< The object made active, or the behaviour enabled; none is passed over.
    std::vector<bool> enabledLevels;  ///< Whether it is on at each level, from 0; off at a level without an entry.
  };

  /// Shows a level, 0 or above, whatever the global one is or becomes.
  void SetOverrideLevel(int level);
  /// Follows the global level again.
  void ResetOverrideLevel();

  bool isBestFlagByArt = false;  ///< For the scripts alone.

 private:
  void OnCreate() override;
  void OnDestroy() override { listenNode.Reset(); }

  void FollowGlobalLevel();
  void Apply(int level);

  std::vector<ControlItem> controls;  ///< What is switched.
  int overrideLevel = -1;
  Vell::Subscription listenNode;
};

}  // namespace Halcyra
