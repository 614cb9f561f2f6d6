#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

class HalcyraRenderer;
class RenderEffectManager;

/// Something in the scene that changes how wrapped renderers are drawn, through its manager, while it is enabled.
class RenderEffect : public Vell::Behaviour {
 public:
  /// Whether static wrappers may remember that it reaches them.
  virtual bool IsStatic() const = 0;
  /// The manager, which outlives the effect.
  virtual RenderEffectManager& EffectManager() const = 0;
  virtual bool IsTakeEffect(HalcyraRenderer& renderer) const = 0;

  // An override calls these too.
  void OnCreate() override { Join(); }
  void OnEnable() override { Join(); }
  void OnDisable() override { Leave(); }
  void OnDestroy() override { Leave(); }

 private:
  void Join();
  void Leave();

  bool registered = false;
};

}  // namespace Halcyra
