#pragma once

#include <vector>

#include "engine/object/Behaviour.h"

namespace Halcyra {

/// Shows its effect objects only while its object is on show in the UI: below an active `UI3DDisplay`, or on the
/// "UIScene" layer. It looks again when its object changes layer or parent. An object that stays on layer 0 and is
/// never moved keeps its effects as the template left them.
class LimitSceneEffects final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<LimitSceneEffects>& type);

 private:
  void OnUpdate() override;
  void OnParentChanged() override;

  void Check() const;

  std::vector<Vell::Ref<Vell::GameObject>> effects;  ///< The objects shown only while the owner is on show in the UI.
  int curLayer = 0;                                  ///< The layer last seen.
};

}  // namespace Halcyra
