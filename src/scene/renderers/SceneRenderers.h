#pragma once

#include <optional>
#include <vector>

#include "engine/object/Behaviour.h"

namespace Halcyra {

class HalcyraRenderer;

/// Marks a group of scenery that scene-wide colour fades reach.
class SceneRenderers final : public Vell::Behaviour {
 public:
  static void Describe(Vell::TypeBuilder<SceneRenderers>& type);

  /// The living groups, oldest first.
  static std::vector<Vell::Ref<SceneRenderers>> Instances();

  /// The wrappers on and below its object, inactive ones too, as they were at the first call. Some may be gone.
  const std::vector<Vell::Ref<HalcyraRenderer>>& Renderers();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::optional<std::vector<Vell::Ref<HalcyraRenderer>>> renderers;
};

}  // namespace Halcyra
