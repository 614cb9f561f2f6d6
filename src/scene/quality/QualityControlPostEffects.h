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

  std::vector<bool> bloomEnabledLevels;       ///< Whether bloom is on at each level, from 0; off without an entry.
  std::vector<bool> colorCurveEnabledLevels;  ///< The same for the colour curves.
  std::vector<bool> saturationEnabledLevels;  ///< The same for saturation.
  std::vector<bool> vignetteEnabledLevels;    ///< The same for the vignette.
  Vell::Ref<PostEffects> postEffects;         ///< Taken when created.
  Vell::Subscription listenNode;
};

}  // namespace Halcyra
