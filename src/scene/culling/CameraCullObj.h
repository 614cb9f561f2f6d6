#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

class GameObjectAttach;

/// Switches its object off while it is `cullDistance` or more from the main camera, or behind the camera unless
/// `onlyCullDistance`. An object with a `GameObjectAttach` stays active and only that component is switched, so the
/// scripts release and reload its effect. It starts culled and shows from the first pass that finds it near.
class CameraCullObj final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CameraCullObj>& type);

  /// Measures the object against the main camera now; nothing without one.
  void RefreshCullStatus();
  /// Switches the object, or its attach point, when the state changes.
  void SetIsCulled(bool culled);
  /// Whether the object, or its attach point, is switched off now.
  bool IsCulled() const { return isCulled; }

  int cullDistance = 50;          ///< World units; at this distance and beyond the object is culled.
  bool onlyCullDistance = false;  ///< Whether an object behind the camera may still show.

 private:
  void OnCreate() override;
  void OnDestroy() override;

  bool isCulled = false;
  Vell::Ref<GameObjectAttach> objAttach;
};

}  // namespace Halcyra
