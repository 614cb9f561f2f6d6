#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"

namespace Halcyra {

class PostEffects;

/// Switches four effects of the `PostEffects` on its object with the quality level; without one it does nothing.
class QualityControlPostEffects final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<QualityControlPostEffects>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override { listenNode.Reset(); }

  void ApplyCurrentLevel() const;

  std::vector<bool> bloomEnabledLevels;
  std::vector<bool> colorCurveEnabledLevels;
  std::vector<bool> saturationEnabledLevels;
  std::vector<bool> vignetteEnabledLevels;
  Vell::Ref<PostEffects> postEffects;  ///< Taken when created.
  Vell::Subscription listenNode;
};

}  // namespace Halcyra
