#pragma once

#include "environment/fog/VerticalFog.h"

namespace Halcyra {

/// Gives the camera on its object the scene's one vertical fog, which it seeks at its start.
class VerticalFogAttach final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<VerticalFogAttach>& /*type*/) {}

  void OnStart() override;
  void OnPreRender() override;
  void OnPostRender() override;

 private:
  Vell::Ref<VerticalFog> vertical_fog;
};

}  // namespace Halcyra
