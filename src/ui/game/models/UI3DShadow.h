#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

class ShadowProjector;

/// Points the shadow projector below it at a model in the UI, lit by the light below it, on the "UI3D" layer.
/// Both must be there when it is created.
class UI3DShadow : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<UI3DShadow>& type);

  /// The node whose shadow the projector casts.
  void SetTarget(const Vell::Ref<Vell::Transform>& target);

 private:
  void OnCreate() override;

  Vell::Ref<ShadowProjector> shadowProjector;
};

}  // namespace Halcyra
