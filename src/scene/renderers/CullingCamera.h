#pragma once

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Makes the camera on its object honour the custom bounds of `HalcyraRenderer`s.
class CullingCamera final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<CullingCamera>& type);

 private:
  void OnPreCull() override;
  void OnPostRender() override { Restore(); }
  void OnDisable() override { Restore(); }

  void Restore();

  bool isCulling = false;
};

}  // namespace Halcyra
